// The mixer, sources and one-shots: pitch resampling, volumes, loops, mutes, the silent device
// advancing playback frame by frame, and sources following their objects' lifecycle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

using engine::audio_clip;
using engine::audio_mixer;
using engine::audio_source;
using engine::clip_ptr;

// Feeds clips of known samples through the mixer and checks the numbers that come out. Most tests
// call mix() themselves; each call also moves playback on, so a result depends on all the frames
// mixed before it. Others step the world, where one step of 1/60 s stands for 735 frames at 44100
// Hz. Constant clips show volume and length, ramps show the position in the clip. A source finds
// its mixer as a service of its world, so the service has to be added before the source can play.
clip_ptr constant_clip(std::size_t frames, float value = 0.5f, int rate = 44100) {
    return std::make_shared<const audio_clip>("constant", rate, 1, std::vector<float>(frames, value));
}

// Sample k is k / frames: shows which clip frame reached the output.
clip_ptr ramp_clip(std::size_t frames) {
    std::vector<float> s(frames);
    for (std::size_t k = 0; k < frames; ++k) s[k] = static_cast<float>(k) / frames;
    return std::make_shared<const audio_clip>("ramp", 44100, 1, std::move(s));
}

class mixer_test : public ::testing::Test {
protected:
    engine::world w{7};
    // Built after the world and before the source, in the order of declaration; the source joins
    // the mixer when it is added.
    audio_mixer& mixer = w.add_service<audio_mixer>(w);
    audio_source& source = w.create("speaker").add<audio_source>();

    // Mixes `frames` frames and returns the left channel.
    std::vector<float> mix_left(int frames) {
        // The output holds two floats a frame, left then right, so the left channel sits at the
        // even places. Calls that drop the result still move playback on.
        std::vector<float> out(2 * frames);
        mixer.mix(out.data(), frames);
        std::vector<float> left(frames);
        for (int i = 0; i < frames; ++i) left[i] = out[2 * i];
        return left;
    }
};

struct pitch_case {
    float pitch;
    int clip_rate;
    // 1000 * (44100 / clip_rate) / pitch, rounded up. At pitch 3 that is 333.3, so 334; a clip at
    // half the rate lasts 2000.
    int expected_frames;  // output frames the 1000-frame clip lasts
};

class mixer_pitch : public mixer_test, public ::testing::WithParamInterface<pitch_case> {};

TEST_P(mixer_pitch, clip_lasts_its_length_over_the_pitch) {
    const auto p = GetParam();
    source.set_clip(constant_clip(1000, 0.5f, p.clip_rate));
    source.pitch = p.pitch;
    source.play();
    // Stops one frame short of the end, so that the single frame mixed next shows the exact moment
    // the clip stops.
    auto sound = mix_left(p.expected_frames - 1);
    EXPECT_TRUE(source.is_playing());
    // Holds to the end at pitch 0.5 too, where the last position, 999.5, has no following clip
    // frame to blend with: the sound must not fade there.
    for (float v : sound) ASSERT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(mix_left(1)[0], 0.5f);
    EXPECT_FALSE(source.is_playing()) << "the clip should end after exactly " << p.expected_frames << " frames";
    EXPECT_FLOAT_EQ(mix_left(1)[0], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(pitches, mixer_pitch,
                         ::testing::Values(pitch_case{1.0f, 44100, 1000}, pitch_case{2.0f, 44100, 500},
                                           pitch_case{0.5f, 44100, 2000}, pitch_case{1.0f, 22050, 2000},
                                           pitch_case{3.0f, 44100, 334}));

TEST_F(mixer_test, pitch_resamples_by_interpolation_and_zero_holds_still) {
    source.set_clip(ramp_clip(100));
    source.pitch = 0.5f;
    source.play();
    auto sound = mix_left(4);
    // At half pitch the four frames read positions 0, 0.5, 1 and 1.5, and the ramp rises 0.01 a
    // clip frame.
    EXPECT_NEAR(sound[1], 0.005f, 1e-6f);  // halfway between clip frames 0 and 1
    EXPECT_NEAR(sound[3], 0.015f, 1e-6f);
    source.pitch = 0;
    mix_left(500);
    EXPECT_TRUE(source.is_playing());
    // The time is the position in the clip, not the time spent playing: four frames at half pitch
    // make 2, and the 500 at pitch zero add nothing.
    EXPECT_FLOAT_EQ(source.time(), 2.0f / 44100);
}

struct volume_case {
    float source_volume;
    float shot_scale;
    // The clip's value times both volumes, each first held to the range 0 to 1.
    float expected;  // for a clip of constant 0.8
};

class mixer_volume : public mixer_test, public ::testing::WithParamInterface<volume_case> {};

TEST_P(mixer_volume, one_shot_scales_with_its_volume_and_the_sources) {
    const auto p = GetParam();
    source.volume = p.source_volume;
    source.play_one_shot(constant_clip(50, 0.8f), p.shot_scale);
    // Holds for the cases with no volume as well: a shot nobody can hear still plays out its
    // length.
    EXPECT_TRUE(source.is_playing());
    std::vector<float> out(2 * 10);
    mixer.mix(out.data(), 10);
    EXPECT_NEAR(out[0], p.expected, 1e-6f);
    EXPECT_NEAR(out[1], p.expected, 1e-6f);
}

// 0.8 * 0.5 * 0.5 = 0.2 shows that the two volumes multiply. A source volume of 2 counts as 1, and
// a scale of -1 counts as 0 and does not flip the wave.
INSTANTIATE_TEST_SUITE_P(volumes, mixer_volume,
                         ::testing::Values(volume_case{1, 1, 0.8f}, volume_case{1, 0.3f, 0.24f},
                                           volume_case{0.5f, 0.5f, 0.2f}, volume_case{1, 0, 0},
                                           volume_case{2, 1, 0.8f}, volume_case{1, -1, 0}));

TEST_F(mixer_test, one_shots_layer_over_the_main_clip_and_stop_ends_all) {
    source.set_clip(constant_clip(1000, 0.25f));
    source.play();
    source.play_one_shot(constant_clip(10, 0.5f));
    source.play_one_shot(constant_clip(20, 0.125f));
    auto sound = mix_left(30);
    // All three sound at first: 0.25 + 0.5 + 0.125 = 0.875. The 10-frame shot is gone by frame 15
    // and the 20-frame one by frame 25, which leaves the main clip.
    EXPECT_FLOAT_EQ(sound[0], 0.875f);
    EXPECT_FLOAT_EQ(sound[15], 0.375f);
    EXPECT_FLOAT_EQ(sound[25], 0.25f);
    source.stop();
    EXPECT_FALSE(source.is_playing());
    EXPECT_FLOAT_EQ(mix_left(1)[0], 0.0f);
}

TEST_F(mixer_test, one_shot_alone_counts_as_playing_until_it_ends) {
    source.play_one_shot(constant_clip(100));
    mix_left(99);
    EXPECT_TRUE(source.is_playing());
    mix_left(1);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(mixer_test, loop_wraps_to_the_start_and_keeps_playing) {
    source.set_clip(ramp_clip(100));
    source.loop = true;
    source.play();
    // Ten full rounds and three frames more. Output frame 103 is clip frame 3, output frame 1002
    // is clip frame 2, and the next to be read is 3.
    auto sound = mix_left(1003);
    EXPECT_TRUE(source.is_playing());
    EXPECT_NEAR(sound[103], 0.03f, 1e-6f);
    EXPECT_NEAR(sound[1002], 0.02f, 1e-6f);
    EXPECT_NEAR(source.time(), 3.0f / 44100, 1e-7f);
    source.loop = false;
    // From position 3, 97 frames reach the end exactly; with the loop switched off midway the clip
    // stops there.
    mix_left(97);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(mixer_test, source_mute_and_output_mute_silence_but_playback_goes_on) {
    source.set_clip(constant_clip(200));
    source.play();
    source.mute = true;
    for (float v : mix_left(50)) ASSERT_EQ(v, 0.0f);
    source.mute = false;
    mixer.set_output_muted(true);
    for (float v : mix_left(50)) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(source.is_playing());
    // 50 frames under each mute add up to 100, so neither kind held the clip back. The 1 + 99
    // frames below use up the rest of the 200.
    EXPECT_FLOAT_EQ(source.time(), 100.0f / 44100);
    mixer.set_output_muted(false);
    EXPECT_FLOAT_EQ(mix_left(1)[0], 0.5f);
    mix_left(99);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(mixer_test, stereo_clip_keeps_its_channels) {
    // Four samples in two channels are only two frames, so mixing two ends the clip.
    source.set_clip(std::make_shared<const audio_clip>("stereo", 44100, 2, std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
    source.play();
    std::vector<float> out(4);
    mixer.mix(out.data(), 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(mixer_test, silent_device_ends_a_clip_after_its_length_in_frames) {
    // The counts below rely on the silent device, where playback moves on by the length of each
    // step.
    ASSERT_TRUE(mixer.output_is_silent());
    source.set_clip(constant_clip(22050));  // 0.5 s: 30 frames of 1/60 s
    source.play();
    // Played on the mixer itself, with no source. It lasts three steps, so its voice must be gone
    // long before the 29 are over.
    mixer.play_one_shot(constant_clip(735 * 3));
    w.time().set_time_scale(0);  // sound runs in real time, paused or not
    // 22050 / 735 = 30 steps, so after 29 the clip has one step left to play.
    for (int i = 0; i < 29; ++i) w.step(1.0f / 60);
    EXPECT_TRUE(source.is_playing());
    EXPECT_EQ(mixer.free_voice_count(), 0u);
    w.step(1.0f / 60);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(mixer_test, sources_follow_their_objects) {
    EXPECT_EQ(mixer.source_count(), 1u);
    source.set_clip(constant_clip(1000));
    source.play();
    source.set_enabled(false);
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(mixer.source_count(), 0u);
    // Cleared so that the message can only come from the play() on the disabled source.
    engine::log_control::clear();
    source.play();
    EXPECT_FALSE(source.is_playing());
    EXPECT_TRUE(engine::log_control::contains("the audio source is not active"));
    // Enabled again first, because a disabled source already counts as none and would hide what
    // destroying does.
    source.set_enabled(true);
    w.destroy(source.owner());
    w.step(1.0f / 60);
    EXPECT_EQ(mixer.source_count(), 0u);
}

// Plays through its child's source the moment it is enabled, as a gun's fire sound does.
struct plays_on_enable : engine::behaviour_of<plays_on_enable> {
    static constexpr std::string_view type_name = "plays_on_enable";
    clip_ptr clip = constant_clip(100);
    // Needs a child named "speaker" with a source on it. It runs as the copy is being enabled,
    // when that child may not have been woken yet.
    void on_enable() override { owner().find_child("speaker")->get<audio_source>()->play_one_shot(clip, 1); }
};

TEST_F(mixer_test, a_copy_plays_through_a_child_source_not_yet_woken) {
    auto& tmpl = w.create_template("bullet");
    tmpl.add<plays_on_enable>();
    w.create("speaker", &tmpl).add<audio_source>();
    engine::log_control::clear();
    auto& copy = w.instantiate(tmpl);
    EXPECT_TRUE(copy.find_child("speaker")->get<audio_source>()->is_playing());
    EXPECT_FALSE(engine::log_control::contains("the audio source is not active"));
    // The fixture's own source and the copy's. Joining once on playing and again on waking would
    // make it three.
    EXPECT_EQ(mixer.source_count(), 2u);  // joined once, though woken after it played
}

TEST_F(mixer_test, copies_of_a_template_keep_settings_and_start_silent) {
    auto& tmpl = w.create_template("helicopter");
    auto& engine_sound = tmpl.add<audio_source>(constant_clip(100));
    engine_sound.loop = true;
    engine_sound.volume = 0.4f;
    engine_sound.play_on_awake = true;
    // Only the fixture's source is counted: adding one to a template neither joins the mixer nor
    // starts its clip, in spite of play_on_awake.
    EXPECT_EQ(mixer.source_count(), 1u);  // templates never play
    auto& copy = *w.instantiate(tmpl).get<audio_source>();
    EXPECT_EQ(mixer.source_count(), 2u);
    EXPECT_TRUE(copy.is_playing());
    EXPECT_TRUE(copy.loop);
    EXPECT_FLOAT_EQ(copy.volume, 0.4f);
    EXPECT_FLOAT_EQ(copy.clip_length(), 100.0f / 44100);
    // Checked after the copy has started, so the two do not share their playing state.
    EXPECT_FALSE(engine_sound.is_playing());
}

TEST(mixer_without_service, play_is_a_log_line) {
    // No mixer is added to this world, so play() must leave a log line and the source silent.
    engine::world w;
    engine::log_control::clear();
    auto& s = w.create("radio").add<audio_source>(constant_clip(10));
    s.play();
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(engine::log_control::contains("has no audio mixer"));
}

TEST(mixer_system_output, plays_through_sdl_and_still_ends_clips) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a real SDL output that needs no sound card
    engine::world w;
    auto& mixer = w.add_service<audio_mixer>(w, engine::audio_output::system);
    // Opening the system output can fall back to silence; the test would then prove nothing about
    // SDL, so it is skipped.
    if (mixer.output_is_silent()) {
        GTEST_SKIP() << "no SDL audio driver on this machine";
    }
    auto& s = w.create("radio").add<audio_source>(constant_clip(735 * 2));
    s.play();
    // The clip is two steps long, 735 * 2 frames, so it must still play after the first and be
    // over after the second.
    w.step(1.0f / 60);
    EXPECT_TRUE(s.is_playing());
    w.step(1.0f / 60);
    EXPECT_FALSE(s.is_playing());
}

}  // namespace
