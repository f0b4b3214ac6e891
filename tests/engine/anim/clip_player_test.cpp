// The clip player: time by wrap mode and speed, play/stop rules, cross-fade weights over the
// fade time, unknown names, template copies, and game time (scale 0 holds everything).
#include <gtest/gtest.h>

#include "anim_fixture.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/object.hpp"

namespace {

using anim_test::anim_world;
using engine::animation;
using engine::make_clip;
using engine::wrap_mode;

// Checks the clip player by stepping a world in quarter-second frames and reading each clip's
// time, weight and playing flag. Table rows feed one parameterised test, in which a lone clip
// starts by itself and runs for a given number of frames. The other fixture gives each test a
// fresh body with three clips, the first already playing. Calls to play, stop or fade take effect
// on the playing flags at once, while times and fade weights advance with the world's steps. The
// log is cleared for each test, so message checks see that test's own output.
struct wrap_case {
    const char* label;
    wrap_mode wrap;
    float speed;
    int frames;
    float normalized;
    bool playing;
};

// Takes the parameter interface separately because the world fixture already derives from the test
// base; a parameterised test base would bring in a second one.
class clip_wrap : public anim_world, public ::testing::WithParamInterface<wrap_case> {};

TEST_P(clip_wrap, normalized_time_follows_the_wrap_mode) {
    const wrap_case c = GetParam();
    auto& anim = w.create("body").add<animation>(std::vector{make_clip("clip", 1.0f, c.wrap)});
    anim.state("clip")->speed = c.speed;
    frames(c.frames);
    // Six frames make 1.5 s: a loop reads 0.5 in its second run, and ping-pong reads 0.5 on the
    // way back. Backwards, -0.25 wraps to 0.75. A one-shot clip at triple speed reaches 1.5 in two
    // frames but reads 1.0.
    EXPECT_FLOAT_EQ(anim.state("clip")->normalized_time(), c.normalized);
    // A one-shot clip still counts as playing on the frame that reaches its end; the frame after
    // that stops and rewinds it.
    EXPECT_EQ(anim.is_playing("clip"), c.playing);
}

// Frames of 0.25 s over a 1 s clip.
INSTANTIATE_TEST_SUITE_P(
    modes, clip_wrap,
    ::testing::Values(wrap_case{"loop_wraps", wrap_mode::loop, 1, 6, 0.5f, true},
                      wrap_case{"loop_twice_as_fast", wrap_mode::loop, 2, 3, 0.5f, true},
                      wrap_case{"loop_backwards", wrap_mode::loop, -1, 1, 0.75f, true},
                      wrap_case{"once_midway", wrap_mode::once, 1, 2, 0.5f, true},
                      wrap_case{"once_holds_its_end_for_the_frame_it_ends", wrap_mode::once, 1, 4, 1.0f, true},
                      wrap_case{"once_then_stops_and_rewinds", wrap_mode::once, 1, 5, 0.0f, false},
                      wrap_case{"once_overshooting_frame_still_reads_the_end", wrap_mode::once, 3, 2, 1.0f, true},
                      wrap_case{"clamp_forever_holds_and_plays", wrap_mode::clamp_forever, 1, 8, 1.0f, true},
                      wrap_case{"ping_pong_forward", wrap_mode::ping_pong, 1, 3, 0.75f, true},
                      wrap_case{"ping_pong_coming_back", wrap_mode::ping_pong, 1, 6, 0.5f, true},
                      wrap_case{"ping_pong_round_trip", wrap_mode::ping_pong, 1, 9, 0.25f, true}),
    [](const auto& p) { return std::string(p.param.label); });

class clip_player : public anim_world {
protected:
    // Must stay declared before the player, which is added to it during member initialisation.
    engine::object& body = w.create("body");
    // Idle comes first and so is the default, already running when each test begins. Bolt lasts
    // two seconds, so one frame moves its normalized time by 0.125.
    animation& anim = body.add<animation>(std::vector{make_clip("idle", 1.0f, wrap_mode::loop),
                                                      make_clip("shoot", 1.0f, wrap_mode::once),
                                                      make_clip("bolt", 2.0f, wrap_mode::once)});
};

TEST_F(clip_player, first_clip_is_the_default_and_plays_when_enabled) {
    EXPECT_EQ(anim.default_clip, "idle");
    EXPECT_TRUE(anim.is_playing("idle"));
    EXPECT_EQ(anim.clip_names(), (std::vector<std::string>{"idle", "shoot", "bolt"}));

    auto& quiet = w.create("quiet").add<animation>();
    EXPECT_FALSE(quiet.is_playing());
    quiet.add_clip(make_clip("cam_anim1", 2.9f));
    // With no clip name given, this starts the clip that was just added.
    quiet.play();
    EXPECT_TRUE(quiet.is_playing("cam_anim1"));
}

TEST_F(clip_player, play_stops_the_others_and_does_not_rewind_a_playing_clip) {
    anim.play("bolt");
    frames(2);
    anim.play("bolt");  // the rifle does this every frame of its bolt
    // Two frames are 0.5 s of a 2 s clip, hence 0.25; a rewind by the repeated call would give 0.
    EXPECT_FLOAT_EQ(anim.state("bolt")->normalized_time(), 0.25f);
    EXPECT_FALSE(anim.is_playing("idle"));
    EXPECT_FLOAT_EQ(anim.state("bolt")->weight(), 1.0f);

    anim.stop();
    EXPECT_FALSE(anim.is_playing());
    // Stopping also rewinds, so the clip does not resume from 0.25.
    EXPECT_FLOAT_EQ(anim.state("bolt")->normalized_time(), 0.0f);
}

TEST_F(clip_player, normalized_time_can_be_set_and_a_finished_clip_plays_again) {
    // Set before playing and kept by it: 0.5 plus two frames of 0.25 lands exactly on the end.
    anim.state("shoot")->set_normalized_time(0.5f);
    anim.play("shoot");
    frames(2);  // reaches its end
    EXPECT_FLOAT_EQ(anim.state("shoot")->normalized_time(), 1.0f);
    frames(1);
    EXPECT_FALSE(anim.is_playing("shoot"));
    anim.cross_fade("shoot", 0.01f);  // a clip soldier replays its firing clip like this
    EXPECT_TRUE(anim.is_playing("shoot"));
    frames(1);
    // The finished clip restarted from zero, so one frame reads 0.25. The fade is shorter than a
    // frame.
    EXPECT_FLOAT_EQ(anim.state("shoot")->normalized_time(), 0.25f);
}

TEST_F(clip_player, cross_fade_moves_the_weights_over_the_fade_time) {
    // Puts idle at 0.25 before the fade. Four more frames would bring it round to 0.25 again, so
    // the zero read at the end shows a rewind and not a loop that happened to land there.
    frames(1);
    anim.cross_fade("bolt", 1.0f);
    const float idle_weights[] = {0.75f, 0.5f, 0.25f, 0.0f};
    for (float idle : idle_weights) {
        frames(1);
        EXPECT_FLOAT_EQ(anim.state("idle")->weight(), idle);
        EXPECT_FLOAT_EQ(anim.state("bolt")->weight(), 1.0f - idle);
    }
    EXPECT_FALSE(anim.is_playing("idle"));  // faded out, so stopped and rewound
    EXPECT_FLOAT_EQ(anim.state("idle")->normalized_time(), 0.0f);
    EXPECT_TRUE(anim.is_playing("bolt"));
    EXPECT_FLOAT_EQ(anim.state("bolt")->time(), 1.0f);  // it ran all through the fade
}

TEST_F(clip_player, cross_fade_after_stop_fades_in_from_nothing) {
    anim.stop();
    anim.cross_fade("bolt", 0.5f);
    // Nothing is playing to fade from, yet the weight still climbs from zero: 0.25 s of a 0.5 s
    // fade gives 0.5.
    frames(1);
    EXPECT_FLOAT_EQ(anim.state("bolt")->weight(), 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(anim.state("bolt")->weight(), 1.0f);
}

TEST_F(clip_player, unknown_clip_names_are_logged_and_change_nothing) {
    anim.play("Reload");
    anim.cross_fade("Reload", 0.5f);
    anim.stop("Reload");
    EXPECT_EQ(anim.state("Reload"), nullptr);
    EXPECT_FALSE(anim.has_clip("Reload"));
    EXPECT_FALSE(anim.is_playing("Reload"));
    EXPECT_TRUE(engine::log_control::contains("no clip \"Reload\" on \"body\""));
    EXPECT_TRUE(anim.is_playing("idle"));
    // Fading to an unknown name must not begin to lower the weight of the clip that is playing.
    EXPECT_FLOAT_EQ(anim.state("idle")->weight(), 1.0f);
}

TEST_F(clip_player, time_scale_zero_holds_time_and_fades) {
    frames(1);
    anim.cross_fade("bolt", 1.0f);
    w.time().set_time_scale(0);
    frames(5);
    EXPECT_FLOAT_EQ(anim.state("idle")->normalized_time(), 0.25f);
    EXPECT_FLOAT_EQ(anim.state("idle")->weight(), 1.0f);
    EXPECT_FLOAT_EQ(anim.state("bolt")->time(), 0.0f);
    w.time().set_time_scale(0.5f);
    frames(1);
    // At half scale a quarter-second frame gives 0.125 s of game time, and bolt starts from zero
    // because the held frames added nothing.
    EXPECT_FLOAT_EQ(anim.state("bolt")->time(), 0.125f);
}

TEST_F(clip_player, template_copies_share_clips_keep_settings_and_run_on_their_own) {
    engine::object& tmpl = w.create_template("soldier");
    auto& original = tmpl.add<animation>(std::vector{make_clip("run", 1.0f, wrap_mode::loop)});
    original.state("run")->speed = 2;
    EXPECT_EQ(system.player_count(), 1u);  // only the scene's body; templates never run

    engine::object& copy = w.instantiate(tmpl);
    auto* a = copy.get<animation>();
    ASSERT_NE(a, nullptr);
    // Compares addresses: both players refer to the same clip object, while speed and time belong
    // to each player.
    EXPECT_EQ(&a->state("run")->clip(), &original.state("run")->clip());
    EXPECT_EQ(system.player_count(), 2u);
    frames(1);
    EXPECT_FLOAT_EQ(a->state("run")->normalized_time(), 0.5f);
    EXPECT_FLOAT_EQ(original.state("run")->normalized_time(), 0.0f);

    copy.set_active(false);
    EXPECT_EQ(system.player_count(), 1u);
    frames(1);
    // One more frame at double speed would have wrapped the time to 0, so 0.5 shows that the
    // inactive copy stood still.
    EXPECT_FLOAT_EQ(a->state("run")->normalized_time(), 0.5f);
    // Made active again so that the last count tests removal by destruction, not by deactivation.
    copy.set_active(true);
    w.destroy(copy);
    frames(1);
    EXPECT_EQ(system.player_count(), 1u);
}

TEST(clip_player_alone, without_the_service_it_logs_and_holds) {
    // This test has no fixture to clear the log, and a message left by an earlier test could
    // satisfy the check below.
    engine::log_control::clear();
    engine::world w{1};
    auto& anim = w.create("lonely").add<animation>(std::vector{make_clip("idle", 1.0f, wrap_mode::loop)});
    w.step(0.25f);
    EXPECT_TRUE(engine::log_control::contains("has no animation system"));
    EXPECT_FLOAT_EQ(anim.state("idle")->normalized_time(), 0.0f);
}

}  // namespace
