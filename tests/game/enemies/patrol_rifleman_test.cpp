// The patrol rifleman on the game's own model and state graph: his calm walks and idles, the
// startled reaction to an alarm and the flinch of a hit, the hand-over to the attack, the run
// to an attacking position, the shots from it and the crouch after the last, and the stop for
// the kill-cam.

#include <gtest/gtest.h>

#include <string>

#include "content/templates/templates.hpp"
#include "enemies/dest_positions.hpp"
#include "enemies/enemy_attacking_1.hpp"
#include "enemies/enemy_damage.hpp"
#include "enemies/enemy_movement2.hpp"
#include "enemies/position_distributor.hpp"
#include "engine/anim/animator.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/render/camera.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace {

using namespace engine::literals;
using engine::vec3;

// Counts the bullets the soldier fires.
class bullet_marker : public engine::behaviour_of<bullet_marker> {
public:
    static constexpr const char* type_name = "bullet_marker";
    // Static, so the count outlives each world. The fixture's constructor zeroes it, otherwise
    // shots from an earlier test would add to the exact count expected after the crouch.
    static inline int made = 0;
    void awake() override {
        // The template carries this behaviour too, so it is left out and only bullets made from it
        // count as shots.
        if (!owner().is_template()) ++made;
    }
};

class patrol_test : public ::testing::Test {
protected:
    // One simulated step, in seconds. Both stepping helpers use it, so a limit given in seconds
    // means game time and not wall time.
    static constexpr float frame = 1.0f / 60;

    patrol_test() : w(3) {
        engine::log_control::clear();
        bullet_marker::made = 0;
        engine::add_standard_services(w, {});
        engine::object& player = w.create("Player");
        player.set_tag("Player");
        player.set_position({0, 8, -60});
        engine::object& eye = w.create("MainCamera", &player);
        eye.set_tag("MainCamera");
        eye.add<engine::camera>();
        w.create("HUD").set_tag("ingamegui");
        w.find("HUD")->add<game::InGameGUI>().Mode = 0;
        engine::object& fire = w.create("dest_pos");
        fire.set_tag("dest_pos");
        auto& firing = fire.add<game::dest_positions>();
        // The order of the pushes fixes each place's index, which is what the reservation tables
        // are asked about. Every place lies within 10 units of the origin, well inside the ground
        // laid below.
        firing.dest_pos.push_back(point("attack_0", {10, 0, 10}));
        firing.dest_pos.push_back(point("attack_1", {-10, 0, 10}));
        engine::object& wand = w.create("dest_wand");
        wand.set_tag("dest_wand");
        wandering = &wand.add<game::position_distributor>();
        wandering->wandering_pos.push_back(point("wand_0", {5, 0, 0}));
        wandering->wandering_pos.push_back(point("wand_1", {-5, 0, 0}));
        engine::nav_geometry g;
        g.add_ground({0, 0, 0}, {80, 80});
        EXPECT_TRUE(w.service<engine::navigation>()->build("flat", g));
        engine::object& bullet = w.create_template("bullet");
        bullet.add<bullet_marker>();
        bullet_template = bullet.self();
    }
    // The flag is static and would leak into whichever test runs next. Resetting it here also
    // covers a test that a failed ASSERT ends early.
    ~patrol_test() override { game::golden_effect_controller::is_golden_bullet = false; }

    engine::handle point(const std::string& name, const vec3& at) {
        engine::object& o = w.create(name);
        o.set_position(at);
        return o.self();
    }

    // The soldier as the game equips him: the calm phase on, the attack phase waiting.
    game::enemy_movement2& patrol(const vec3& at) {
        engine::object& s = w.create("patrol");
        s.set_position(at);
        content::build_patrol_rifleman(s);
        s.add<game::enemy_damage>();
        auto& calm = s.add<game::enemy_movement2>();
        auto& attack = s.add<game::enemy_attacking_1>();
        attack.bullet = bullet_template;
        // The muzzle is an object of its own with no parent, so it stays at the starting point,
        // 1.4 above the ground, while the soldier runs. The tests count shots and do not look at
        // where they start.
        attack.bullet_fire_pos = point("muzzle", at + vec3{0, 1.4f, 0});
        // A hand-over is recognised by the calm phase being disabled and this one enabled, so it
        // has to begin disabled for that check to mean anything.
        attack.set_enabled(false);
        return calm;
    }
    static game::enemy_attacking_1& attack_of(game::enemy_movement2& m) { return *m.owner().get<game::enemy_attacking_1>(); }
    static engine::animator& graph(game::enemy_movement2& m) { return *m.anim_controller.get(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    // Tests the condition before each step and once more after the last, so one that already holds
    // costs no step. The step count is truncated: 1 second gives about 60 steps, and float
    // rounding can drop one.
    template <class F> bool run_until(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            if (done()) return true;
            w.step(frame);
        }
        return done();
    }

    engine::world w;
    game::position_distributor* wandering = nullptr;
    engine::handle bullet_template;
};

TEST_F(patrol_test, walks_to_a_wandering_position_and_idles_there) {
    game::enemy_movement2& s = patrol({0, 0, 0});
    ASSERT_TRUE(run_until([&] { return s.is_normal_moving; }, 1));
    EXPECT_GE(s.mover_pos_number, 0);
    // The index is used only after the walk has begun, when a place has been drawn; -1 means he
    // holds none.
    EXPECT_TRUE(wandering->pos_free_lock_wand.is_reserved(s.mover_pos_number));
    ASSERT_TRUE(run_until([&] { return !s.is_normal_moving; }, 10));
    EXPECT_EQ(s.tracking.current_state_name, "idle_state");
    EXPECT_LE(engine::distance(s.owner().position(), s.target_transform->position()), 0.25f);
    EXPECT_FLOAT_EQ(graph(s).get_float("mover_speed"), 0.1f);
    // After the idle he walks on.
    EXPECT_TRUE(run_until([&] { return s.is_normal_moving; }, 10));
}

TEST_F(patrol_test, alarmed_while_walking_he_is_startled_once_then_attacks) {
    game::enemy_movement2& s = patrol({0, 0, 0});
    ASSERT_TRUE(run_until([&] { return s.is_normal_moving; }, 1));
    // Ten frames, about a sixth of a second, put the alarm in the middle of the walk.
    steps(10);
    s.owner().send("start_shooting"_n);
    // No step lies between the message and this check, so the alarm has to register inside the
    // send itself.
    EXPECT_TRUE(s.is_chukanna);
    ASSERT_TRUE(run_until([&] { return graph(s).is_name("first_reaction_state"); }, 2));
    s.owner().send("start_shooting"_n);  // a second alarm during the reaction
    EXPECT_EQ(s.tracking.current_state_name, "first_reaction_state");
    ASSERT_TRUE(run_until([&] { return !s.enabled(); }, 5)) << "the reaction ends in the hand-over";
    EXPECT_TRUE(attack_of(s).enabled());
    EXPECT_EQ(s.mover_pos_number, -1) << "the wandering place is freed for the others";
}

TEST_F(patrol_test, idling_he_hands_over_at_once_when_alarmed_and_after_a_flinch_when_hit) {
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit" : "alarmed");
        game::enemy_movement2& s = patrol({5, 0, 0});
        ASSERT_TRUE(run_until([&] { return s.is_normal_moving; }, 1));
        // Waiting for the walk to end matters: an alarm during it leads through the startled
        // reaction instead of straight to the attack.
        ASSERT_TRUE(run_until([&] { return !s.is_normal_moving; }, 10));
        if (!hit) {
            s.start_action();
            EXPECT_FALSE(s.enabled());
            EXPECT_TRUE(graph(s).get_bool("running"));
        } else {
            s.owner().send("damage_is"_n, 10.0f);
            ASSERT_TRUE(run_until([&] { return graph(s).is_name("hit_state_2"); }, 1));
            EXPECT_TRUE(run_until([&] { return !s.enabled(); }, 5));
        }
        EXPECT_TRUE(attack_of(s).enabled());
        // Both cases share one world, so the first soldier is removed, and a frame run, before the
        // second is made.
        w.destroy(s.owner());
        steps(1);
    }
}

TEST_F(patrol_test, runs_to_an_attacking_position_fires_its_shots_and_crouches) {
    game::enemy_movement2& s = patrol({0, 0, 0});
    steps(2);
    s.start_action();  // waiting for his first position: idle, so he attacks at once
    game::enemy_attacking_1& a = attack_of(s);
    ASSERT_TRUE(run_until([&] { return a.is_running; }, 1));
    // Here the index belongs to the attacking places, not the wandering ones, although the calm
    // phase has a field of the same name.
    EXPECT_TRUE(wandering->attacking_free_poses.is_reserved(a.mover_pos_number));
    ASSERT_TRUE(run_until([&] { return !a.is_running; }, 15)) << "he reaches the attacking position";
    // Set on arrival to keep the volley short: a limit of 5 gives the 6 shots counted below.
    a.max_shooting_allowed = 5;
    ASSERT_TRUE(run_until([&] { return a.tracking.current_state_name == "crouch_state"; }, 30));
    EXPECT_EQ(bullet_marker::made, 6) << "max_shooting_allowed + 1 shots";
    EXPECT_FALSE(graph(s).get_bool("shoot"));
    ASSERT_TRUE(run_until([&] { return a.is_running; }, 10)) << "after the crouch he runs on";
}

TEST_F(patrol_test, a_hit_while_he_fires_only_flashes_being_hit) {
    game::enemy_movement2& s = patrol({0, 0, 0});
    steps(2);
    s.start_action();
    game::enemy_attacking_1& a = attack_of(s);
    // Both conditions are needed so that the hit lands when he stands in the firing state, not on
    // his way there.
    ASSERT_TRUE(run_until([&] { return a.tracking.current_state_name == "shooting_state" && !a.is_running; }, 20));
    s.owner().send("damage_is"_n, 10.0f);
    EXPECT_TRUE(graph(s).get_bool("being_hit"));
    EXPECT_EQ(a.tracking.current_state_name, "shooting_state");
    // The cast truncates, so this is 15 steps, or 14 if the division rounds down; the flash has to
    // be over by then.
    steps(static_cast<int>(0.25f / frame));
    EXPECT_FALSE(graph(s).get_bool("being_hit"));
}

TEST_F(patrol_test, while_the_golden_bullet_flies_neither_phase_moves_or_fires) {
    game::enemy_movement2& s = patrol({0, 0, 0});
    steps(2);
    s.start_action();
    game::enemy_attacking_1& a = attack_of(s);
    // He has to be running first, since a soldier already standing still would pass the distance
    // check for nothing.
    ASSERT_TRUE(run_until([&] { return a.is_running; }, 1));
    s.owner().send("golden_shot_stop_navmesh_agent"_n);
    game::golden_effect_controller::is_golden_bullet = true;
    // A running soldier never fires, so the check is that nothing of his advances: not his
    // place, not his attack's state, not his run.
    const vec3 at = s.owner().position();
    // Place, state name and shot count are copied before stepping, so the later comparisons are
    // against the moment of the stop.
    const std::string state = a.tracking.current_state_name;
    const int shots = bullet_marker::made;
    // 120 frames are two seconds, long enough for a run that had not stopped to exceed the 0.05
    // allowed below.
    steps(120);
    EXPECT_LT(engine::distance(s.owner().position(), at), 0.05f);
    EXPECT_EQ(a.tracking.current_state_name, state);
    // The run is held, not ended: the flag stays set although he no longer moves.
    EXPECT_TRUE(a.is_running);
    EXPECT_EQ(bullet_marker::made, shots);
}

}  // namespace
