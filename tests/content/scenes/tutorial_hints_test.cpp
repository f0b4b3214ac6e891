// The tutorial hints of the first levels: one marker from the camera to each soldier at the
// start, none from level 4 on; a marker whose soldier is gone goes too, and one that arrives.

#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/core/object.hpp"
#include "menus/hint_mover.hpp"
#include "mission/game_starter.hpp"
#include "mission/vocabulary.hpp"

namespace {

class tutorial : public scene_world {
protected:
    void start(int level) {
        load("1", level);
        auto* starter = w->find_of_type<game::game_starter>();
        ASSERT_NE(starter, nullptr);
        soldiers_at_start = w->find_all_with_tag(game::tag::enemy_soldier).size();
        starter->start_the_game();
        frames(1);
    }
    std::vector<game::hint_mover*> markers() const { return w->find_all_of_type<game::hint_mover>(); }
    std::size_t soldiers_at_start = 0;
};

TEST_F(tutorial, the_first_three_levels_send_one_marker_to_each_soldier_and_later_levels_none) {
    struct row {
        int level;
        bool hints;
    } rows[] = {{1, true}, {3, true}, {4, false}, {33, false}};
    for (const row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        start(r.level);
        ASSERT_GT(soldiers_at_start, 0u);
        EXPECT_EQ(markers().size(), r.hints ? soldiers_at_start : 0u);
        for (game::hint_mover* m : markers()) EXPECT_NE(m->enemy_player.get(), nullptr);
    }
}

TEST_F(tutorial, a_marker_goes_with_its_soldier_and_the_others_go_on_arrival) {
    start(3);
    auto all = markers();
    ASSERT_GE(all.size(), 2u);
    engine::handle first_marker = all[0]->self();
    engine::object* soldier = all[0]->enemy_player.get();
    ASSERT_NE(soldier, nullptr);
    w->destroy(*soldier);
    frames(2);
    EXPECT_EQ(first_marker.get(), nullptr);
    EXPECT_EQ(markers().size(), all.size() - 1);
    // 25 units a second from the camera: every soldier of the level is reached within 20 s.
    frames(20 * 60);
    EXPECT_TRUE(markers().empty());
}

}  // namespace
