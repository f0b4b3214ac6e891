// The attack bird and the scene's enemy effect on the real engine: the way-point draw, the dive
// at where the eye was, the slow motion, fade and forced turn, the strike that kills the player
// and the time scale after it; a bird shot during its dive, and a level without way-points.

#include <gtest/gtest.h>

#include <string>

#include "enemies/bird_movement_1.hpp"
#include "enemies/enemy_effect_controller.hpp"
#include "engine/anim/animation.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "mission/GameManager.hpp"
#include "presentation/fade_in_out.hpp"
#include "rifle/MouseLook.hpp"

namespace {

using namespace engine::literals;

// Notes what reaches the player: the strike's kill and the rifle put away.
class player_spy : public engine::behaviour_of<player_spy> {
public:
    static constexpr const char* type_name = "player_spy";
    // The messages arrive by name, so a counter needs its entry here to be reached by a send.
    static const engine::message_table& message_table_of() {
        static const engine::message_table table{
            engine::receive<&player_spy::kill_the_player>("kill_the_player"),
            engine::receive<&player_spy::hide_gun>("hide_gun"),
            engine::receive<&player_spy::show_gun>("show_gun"),
        };
        return table;
    }
    void kill_the_player() { ++kills; }
    void hide_gun() { ++guns_hidden; }
    void show_gun() { ++guns_shown; }
    int kills = 0, guns_hidden = 0, guns_shown = 0;
};

class bird_test : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    bird_test() : w(3) {
        // The log is shared beyond this world; clearing it keeps lines from an earlier test out of
        // the checks for logged text.
        engine::log_control::clear();
        engine::add_standard_services(w, {});
        game::GameManager::soldier_killed = 0;
        engine::object& p = w.create("Player");
        p.set_tag("Player");
        player = &p.add<player_spy>();
        look = &p.add<game::MouseLook>();
        // The eye is a child of the Player, 1.6 above it, so moving the Player moves the eye too.
        // The dive test relies on this.
        engine::object& eye = w.create("MainCamera", &p);
        eye.set_local_position({0, 1.6f, 0});
        eye.set_tag("MainCamera");
        eye.add<engine::camera>();
        engine::object& fade_obj = w.create("fade");
        fade_obj.add<engine::image>();
        fade = &fade_obj.add<game::fade_in_out>();
        fade->duration = 0.5f;
        // The fade starts inactive, so finding it active later proves that the dive switched it
        // on.
        fade_obj.set_active(false);
        engine::object& fx = w.create("effect");
        fx.set_tag("enemy_effect_controller");
        fx.add<game::enemy_effect_controller>().fade_in_object = fade_obj.self();
    }
    ~bird_test() override { w.time().set_time_scale(1); }

    // Call this before the bird's first frame, which collects the points. They sit 10 apart along
    // x from -10: three points get local x -10, 0 and 10, around a container at height 30.
    void container(int points) {
        engine::object& c = w.create("birds");
        c.set_tag("bird_moving_container");
        c.set_position({0, 30, 40});
        for (int i = 0; i < points; ++i)
            w.create("way_point_" + std::to_string(i), &c).set_local_position({10.0f * i - 10, 0, 0});
    }

    // Builds a bird with its five clips and connects them by hand. The strike lasts 1.5 s against
    // 1 s for the others, which gives the kill duration check something to shorten, and "flight"
    // is the one clip that loops. Nothing runs until the caller steps the world, so fields can
    // still be set on the result.
    game::bird_movement_1& bird(const engine::vec3& at) {
        engine::object& b = w.create("bird");
        b.set_tag("enemy_soldier");
        b.set_position(at);
        auto& a = b.add<engine::animation>();
        const char* names[] = {"glide", "flight", "dive", "strike", "after_kill"};
        for (const char* n : names)
            a.add_clip(engine::make_clip(n, std::string(n) == "strike" ? 1.5f : 1.0f,
                                         std::string(n) == "flight" ? engine::wrap_mode::loop : engine::wrap_mode::once));
        auto& m = b.add<game::bird_movement_1>();
        m.anim = &a;
        m.animations.assign(std::begin(names), std::end(names));
        return m;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
    // Steps until `done` holds, at most `limit` frames; the frames taken.
    template <class F> int steps_until(F done, int limit = 20000) {
        // The condition is tested before each step, so one that already holds takes 0 frames.
        // Reaching the limit just returns it, without failing the test; the expectations after the
        // call have to notice. 20000 frames are about 333 s of unscaled time.
        int n = 0;
        while (!done() && n < limit) w.step(frame), ++n;
        return n;
    }
    // Reads the position at the time of the call; a test that needs the earlier place after moving
    // the Player must keep a copy.
    engine::vec3 eye() const { return w.find("MainCamera")->position(); }

    engine::world w;
    player_spy* player = nullptr;
    game::MouseLook* look = nullptr;
    game::fade_in_out* fade = nullptr;
};

TEST_F(bird_test, flies_its_way_points_never_the_container_never_twice_in_a_row) {
    container(2);
    game::bird_movement_1& b = bird({0, 30, 40});
    steps(1);
    ASSERT_EQ(b.way_points.size(), 3u) << "the container first, then its way-points";
    int previous = b.current_pt, changes = 0;
    // Looks at the index after every single frame so that no change is missed. Six changes end the
    // loop early; otherwise it gives up after 6000 frames, or 100 s.
    for (int i = 0; i < 6000 && changes < 6; ++i) {
        steps(1);
        if (b.current_pt == previous) continue;
        // Index 0 is the container itself, which is in the list but must not be flown to.
        EXPECT_NE(b.current_pt, 0);
        previous = b.current_pt;
        ++changes;
    }
    EXPECT_EQ(changes, 6) << "it reaches one way-point after the other";
}

TEST_F(bird_test, the_dive_slows_time_fades_and_the_strike_kills_the_player) {
    container(3);
    game::bird_movement_1& b = bird({0, 1.6f, 12});
    steps(1);
    b.owner().send("start_shooting"_n);
    const engine::vec3 where_the_eye_was = eye();
    // Moves the eye from z 0 to -0.5 between the two alarms. If the second alarm aimed again, the
    // target would follow to -0.5 and differ from the saved position.
    w.find("Player")->set_position({0, 0, -0.5f});  // the dive aims where the eye was at the alarm
    b.owner().send("start_shooting"_n);
    EXPECT_EQ(b.final_target, where_the_eye_was) << "an alarm while diving changes nothing";

    // The drop in time scale marks the last stretch of the dive; the bird started 12 away from the
    // eye and must now be within 2 of its target.
    steps_until([&] { return w.time().time_scale() < 1; });
    EXPECT_LT(engine::distance(b.owner().position(), b.final_target), 2.0f);
    EXPECT_FLOAT_EQ(w.time().time_scale(), 0.2f);
    EXPECT_FALSE(look->enabled()) << "the player cannot look away";
    EXPECT_TRUE(fade->owner().active_self());

    steps_until([&] { return b.kill_the_player; });
    EXPECT_FALSE(b.attack_mode) << "the dive ended within 0.5";
    EXPECT_GE(fade->incrementStep, 1.0f);
    EXPECT_FLOAT_EQ(b.kill_duration, 1.0f) << "a strike clip of 1.5 s strikes in 1 s";
    // Taken in the frame where the strike is first seen, so the difference below measures the
    // strike alone and not the dive before it.
    double struck_at = w.time().time_precise();
    steps_until([&] { return b.player_killed; });
    EXPECT_NEAR(w.time().time_precise() - struck_at, 1.0, 0.01);
    EXPECT_FLOAT_EQ(w.time().time_scale(), 1.0f);
    EXPECT_EQ(player->kills, 1);
    EXPECT_GE(player->guns_hidden, 1);
    EXPECT_EQ(b.owner().position(), b.final_target);
}

TEST_F(bird_test, a_bird_shot_in_its_dive_gives_the_player_back_his_view_and_his_life) {
    container(3);
    game::bird_movement_1& b = bird({0, 1.6f, 12});
    steps(1);
    b.owner().send("start_shooting"_n);
    // Stops in the middle of the slow motion, when the view is locked and the fade is on, so that
    // the hit has all of these to undo.
    steps_until([&] { return w.time().time_scale() < 1; });
    b.owner().send("damage_is"_n, 50.0f);
    // No step has run since the hit: the tag, the kill count, the time scale, the view and the
    // fade must all be settled within the send itself.
    EXPECT_TRUE(b.owner().compare_tag("dead_soldier"));
    EXPECT_EQ(game::GameManager::soldier_killed, 1);
    EXPECT_FLOAT_EQ(w.time().time_scale(), 1.0f);
    EXPECT_TRUE(look->enabled());
    EXPECT_FALSE(fade->owner().active_self());
    // 300 frames are 5 s, well past the 1 s a strike takes, so a kill still pending would show up
    // in the count.
    steps(300);
    EXPECT_EQ(player->kills, 0);
    // The rifle was not put away during the dive, so there is nothing to give back here; the
    // strike tests below cover that case.
    EXPECT_EQ(player->guns_hidden, 0);
    EXPECT_EQ(w.find("bird"), nullptr) << "the body is removed";
}

// Whatever brings a striking bird down gives the rifle back, once.
class bird_downed_in_its_strike : public bird_test, public ::testing::WithParamInterface<const char*> {};

TEST_P(bird_downed_in_its_strike, gives_the_rifle_back) {
    container(3);
    game::bird_movement_1& b = bird({0, 1.6f, 12});
    steps(1);
    b.owner().send("start_shooting"_n);
    // Waits for the strike itself, a later point than the slow motion, because by then the rifle
    // has been put away.
    steps_until([&] { return b.kill_the_player; });
    ASSERT_GE(player->guns_hidden, 1);
    EXPECT_EQ(player->guns_shown, 0);
    // The damage message carries an amount while the other two are sent bare. Their names are
    // known only at run time, so they go through intern instead of the _n literal.
    if (std::string(GetParam()) == "damage_is") b.owner().send("damage_is"_n, 50.0f);
    else b.owner().send(engine::intern(GetParam()));
    EXPECT_EQ(player->guns_shown, 1);
    EXPECT_FLOAT_EQ(w.time().time_scale(), 1.0f);
    steps(300);
    EXPECT_EQ(player->kills, 0);
    // Counted again after 5 s: neither the rest of the death nor the removal of the body may hand
    // the rifle back a second time.
    EXPECT_EQ(player->guns_shown, 1);
}
INSTANTIATE_TEST_SUITE_P(downed_by, bird_downed_in_its_strike,
                         ::testing::Values("damage_is", "die_with_air_strike", "die_with_barrel_explosion"));

TEST_F(bird_test, without_a_way_point_container_it_says_so_and_still_dives) {
    // No container is made here, so the bird's first frames find no way-points.
    game::bird_movement_1& b = bird({0, 20, 30});
    steps(5);
    EXPECT_TRUE(engine::log_control::contains("Birds Flying Container Could not found"));
    EXPECT_TRUE(engine::log_control::contains("Bird_Movement_1 ::: Not able to get env"));
    EXPECT_EQ(b.owner().position(), (engine::vec3{0, 20, 30})) << "it hovers where it is";
    b.owner().send("start_shooting"_n);
    steps(30);
    // The start is about 35.2 from the eye (18.4 down, 30 along z); after 30 frames, half a
    // second, the bird must be nearer than that.
    EXPECT_LT(engine::distance(b.owner().position(), eye()), engine::distance({0, 20, 30}, eye()));
}

}  // namespace
