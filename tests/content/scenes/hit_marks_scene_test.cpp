// A hit soldier as the mission scene wires him: every family's wound shows on his chest at each
// hit and goes with him when he is removed.

#include "tests/content/scenes/scene_fixture.hpp"

#include <vector>

#include "content/models/soldier_model.hpp"
#include "engine/ui/button.hpp"
#include "mission/vocabulary.hpp"

namespace {

using hit_marks_scene = scene_world;

TEST_F(hit_marks_scene, a_wounded_soldier_shows_the_wound_and_takes_it_with_him) {
    load("1", 23);  // riflemen, a gunner and a paratrooper
    w->find("start_panel/start_btn")->get<engine::button>()->click();
    frames(2);
    std::vector<engine::handle> soldiers;  // the birds that dive at the player wear no wounds
    for (const engine::handle& h : w->find_all_with_tag(game::tag::enemy_soldier))
        if (h.get()->find_child(content::soldier_paths::health_bar)) soldiers.push_back(h);
    ASSERT_GE(soldiers.size(), 2u);
    for (const engine::handle& h : soldiers) {
        engine::object* s = h.get();
        SCOPED_TRACE(s->name());
        engine::object* wound = s->find_child(content::soldier_paths::wound_from_root);
        ASSERT_NE(wound, nullptr);
        EXPECT_FALSE(wound->active_self());
        w->send(h, game::msg::damage_is, 50.0f);
        EXPECT_TRUE(wound->active_self());
        EXPECT_TRUE(s->find_child(content::soldier_paths::spray_from_root)->active_self());
    }
    engine::handle wound = soldiers[0].get()->find_child(content::soldier_paths::wound_from_root)->self();
    w->send(soldiers[0], game::msg::damage_is, 50.0f);
    frames(60 * 5);  // removed 2 s (or 4 s) after his death
    EXPECT_EQ(soldiers[0].get(), nullptr);
    EXPECT_EQ(wound.get(), nullptr);
}

}  // namespace
