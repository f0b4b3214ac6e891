// The golden-bullet kill-cam in the real mission scene: the bullet template the rifle fires, its
// flight in slowed time, the kill on arrival, the camera's way back and the ends of a kill-cam
// whose target is not a soldier or is gone before the bullet gets there.

#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/scenes/scene_templates.hpp"
#include "engine/ui/button.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace {

using engine::object;
using game::golden_effect_controller;

// Receives "damage_is" and counts it.
class damage_counter : public engine::behaviour_of<damage_counter> {
public:
    static constexpr const char* type_name = "damage_counter";
    int hits = 0;
    void damage_is(float) { ++hits; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&damage_counter::damage_is>(game::msg::damage_is)};
        return t;
    }
};

class kill_cam : public scene_world {
protected:
    void SetUp() override {
        scene_world::SetUp();
        load("1", 1);
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        frames(30);
    }
    std::vector<engine::handle> soldiers() const { return w->find_all_with_tag(game::tag::enemy_soldier); }
    // Leaves exactly one soldier standing and returns him.
    object& last_soldier() {
        auto all = soldiers();
        for (std::size_t i = 1; i < all.size(); ++i) w->send(all[i], game::msg::damage_is, 10000.0f);
        frames(1);
        EXPECT_EQ(soldiers().size(), 1u);
        return *all[0].get();
    }
    // The rifle's hand-over: the bullet at the rifle, then its target point and object.
    object& fire_golden_bullet(object& target) {
        object* original = w->find_template(content::golden_bullet_template_name);
        EXPECT_NE(original, nullptr);
        object& bullet = w->instantiate(*original, w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 1.5f, 0},
                                        engine::quat::identity());
        bullet.send(game::msg::set_final_target, target.position() + engine::vec3{0, 1.2f, 0});
        bullet.send(game::msg::set_final_gb, target.self());
        return bullet;
    }
    bool camera_out() const { return w->find("cam_object") != nullptr; }
    float scale() const { return w->time().time_scale(); }
};

TEST_F(kill_cam, a_clip_of_2_9_s_flies_0_2_s_of_game_time_in_slowed_time_and_the_target_dies_on_arrival) {
    object& soldier = last_soldier();
    int started = golden_effect_controller::kill_cams;
    engine::handle bullet = fire_golden_bullet(soldier).self();
    EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    EXPECT_EQ(golden_effect_controller::kill_cams, started + 1);

    frames(1);  // the launch: first frame of the bullet
    double game_start = w->time().time_precise(), real_start = w->time().real_time_precise();
    float lowest = scale();
    int guard = 0;
    while (bullet.get() && !bullet.get()->removal_pending() && ++guard < 600) {
        EXPECT_TRUE(soldier.compare_tag(game::tag::enemy_soldier)) << "the soldier dies on arrival, not before";
        frames(1);
        if (bullet.get() && !bullet.get()->removal_pending()) lowest = std::min(lowest, scale());
    }
    double flight = w->time().time_precise() - game_start, real = w->time().real_time_precise() - real_start;
    EXPECT_NEAR(flight, 0.2, 0.01);
    EXPECT_NEAR(real, 0.45, 0.05);
    EXPECT_NEAR(lowest, 0.4f, 0.02f);  // easing toward 0.1, about 0.4 by the end of the flight
    EXPECT_FALSE(soldier.compare_tag(game::tag::enemy_soldier));
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    // The camera flies back, then the kill-cam is over.
    EXPECT_TRUE(camera_out());
    EXPECT_TRUE(golden_effect_controller::is_golden_bullet);
    for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
    EXPECT_FALSE(camera_out());
    EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// A target that is no soldier, or one removed during the flight: the kill-cam plays out, no
// damage is sent, time returns to 1, the flag clears and the mission goes on.
TEST_F(kill_cam, a_vehicle_target_or_one_gone_mid_flight_ends_the_kill_cam_soundly_without_damage) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "target removed mid-flight" : "target tagged Enemy");
        object& target = w->create("vehicle");
        target.set_tag(game::tag::Enemy);
        target.set_position(w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 80});
        auto& counter = target.add<damage_counter>();
        engine::handle bullet = fire_golden_bullet(target).self();
        frames(5);
        if (removed) {
            w->destroy(target);
        } else {
            EXPECT_EQ(counter.hits, 0);
        }
        for (int i = 0; i < 600 && bullet.get(); ++i) frames(1);
        EXPECT_EQ(bullet.get(), nullptr);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
        EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
        if (!removed) {
            EXPECT_EQ(counter.hits, 0);
        }
        EXPECT_EQ(w->find_with_tag(game::tag::ingamegui)->get<game::InGameGUI>()->Mode, game::InGameGUI::mode_playing);
        if (!removed) w->destroy(target);
        frames(1);
    }
}

// The scope overlay is put away for the flight and comes back after it when the player still
// looks through the scope; without it shown, nothing is hidden or shown.
TEST_F(kill_cam, the_scope_overlay_is_hidden_during_the_flight_only_when_it_is_shown) {
    game::Gun* gun = w->find_of_type<game::Gun>();
    ASSERT_NE(gun, nullptr);
    object* zoom = gun->zoom_panel.get();
    ASSERT_NE(zoom, nullptr);
    for (bool zoomed : {true, false}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "not zoomed");
        game::Gun::Zooming = zoomed;
        zoom->set_active(zoomed);
        object& target = w->create("vehicle");
        target.set_tag(game::tag::Enemy);
        target.set_position(w->find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 80});
        engine::handle bullet = fire_golden_bullet(target).self();
        EXPECT_FALSE(zoom->active_self());
        frames(3);
        EXPECT_FALSE(zoom->active_self());
        for (int i = 0; i < 600 && bullet.get(); ++i) frames(1);
        EXPECT_EQ(zoom->active_self(), zoomed);
        for (int i = 0; i < 600 && camera_out(); ++i) frames(1);
        w->destroy(target);
    }
    game::Gun::Zooming = false;
}

TEST_F(kill_cam, a_mission_begins_outside_the_kill_cam_even_when_the_last_one_ended_inside_it) {
    object& soldier = last_soldier();
    fire_golden_bullet(soldier);
    frames(3);
    ASSERT_TRUE(golden_effect_controller::is_golden_bullet);
    load("1", 1);
    EXPECT_FALSE(golden_effect_controller::is_golden_bullet);
    EXPECT_EQ(golden_effect_controller::kill_cams, 0);
}

}  // namespace
