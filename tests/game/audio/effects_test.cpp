// The effect players, the music and the mute followers in a small scene: the two tracks, the
// sound switch silencing every effect and every sound-following source within a frame (the
// music playing on), and a first run with nothing stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioPause1.hpp"
#include "audio/GameManager1.hpp"
#include "audio/PlayFX.hpp"
#include "audio/ingame_music.hpp"
#include "audio/play_fx.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/vocabulary.hpp"

namespace {

// All 300 samples are 0.5, so the clip holds no silence of its own; heard() finds it in the mixer
// by its name.
engine::clip_ptr clip(const char* name) {
    return std::make_shared<const engine::audio_clip>(name, 100, 1, std::vector<float>(300, 0.5f));
}

class effects : public ::testing::Test {
protected:
    void SetUp() override {
        w.add_service<engine::store_service>();
        w.add_service<engine::audio_mixer>(w);
        // Both keys are stored before GameManager1 is added, because adding it sets the static
        // mute flags from them; the last test reads those flags without a step in between.
        engine::store_of(w).set_text("Audio", "no");
        engine::store_of(w).set_text("Music", "no");
        w.create("audio_manager").add<game::GameManager1>();
        camera = &w.create("Main Camera");
        camera->add<engine::audio_source>();
        camera->add<game::AudioPause1>();
        auto& fx = camera->add<game::PlayFX>();
        fx.click = clip("click");
        fx.request_air_strike = clip("request_air_strike");
        fx.mission_accomplish = clip("mission_accomplish");
        fx.player_killed = {clip("player_killed_1")};
        camera->add<game::play_fx>().click_sound = clip("mission_click");
        music = &w.create("music");
        auto& source = music->add<engine::audio_source>(clip("calm"));
        source.loop = true;
        // Makes this follower obey isMusicMute. The camera's follower keeps the default and obeys
        // isSoundMute, so the sound switch can silence the camera and leave the music playing.
        music->add<game::AudioPause1>().isMusic = true;
        auto& tracks = music->add<game::ingame_music>();
        tracks.clip1 = clip("calm");
        tracks.clip2 = clip("action");
        // One frame runs before the test body, which may then expect "calm" to be audible already.
        step();
    }
    // The flags are static and outlive the world, so a test that ends muted, as the sound switch
    // test does, would otherwise hand its state to the next one.
    void TearDown() override { game::GameManager1::isMusicMute = game::GameManager1::isSoundMute = false; }
    void step() { w.step(1.0f / 60); }
    bool heard(const char* name) const { return w.service<engine::audio_mixer>()->audible_gain(name) > 0; }
    engine::world w;
    engine::object* camera = nullptr;
    engine::object* music = nullptr;
};

TEST_F(effects, change_music_plays_the_first_track_for_1_and_the_second_for_any_other) {
    EXPECT_TRUE(heard("calm"));
    struct row {
        int i;
        const char* plays;
        const char* stops;
    } rows[] = {{2, "action", "calm"}, {1, "calm", "action"}, {0, "action", "calm"}, {1, "calm", "action"}, {-7, "action", "calm"}};
    // The rows alternate tracks, starting with 2 because "calm" already plays, so each send has to
    // cause a switch. 0 and -7 show that values below 1 also take the second track. No step
    // follows the send: the change must be audible at once.
    for (const row& r : rows) {
        SCOPED_TRACE(r.i);
        music->send(game::msg::change_music, r.i);
        EXPECT_TRUE(heard(r.plays));
        EXPECT_FALSE(heard(r.stops));
    }
}

TEST_F(effects, sound_off_silences_every_effect_and_follower_within_a_frame_and_not_the_music) {
    const engine::name_id sends[] = {game::msg::Click, game::msg::play_request_air_strike,
                                     game::msg::play_mission_accomplish_sound, game::msg::play_player_killed_sound};
    const char* clips[] = {"click", "request_air_strike", "mission_accomplish", "player_killed_1"};
    for (engine::name_id m : sends) camera->send(m);
    for (const char* c : clips) EXPECT_TRUE(heard(c)) << c;
    EXPECT_NEAR(w.service<engine::audio_mixer>()->audible_gain("click"), game::PlayFX::click_volume, 1e-6);

    game::GameManager1::isSoundMute = true;  // the menu's toggle
    // Setting the flag touches no audio source; this step gives the followers their turn to carry
    // it over to the sources.
    step();
    for (const char* c : clips) EXPECT_FALSE(heard(c)) << c;
    EXPECT_TRUE(camera->get<engine::audio_source>()->mute);
    EXPECT_FALSE(music->get<engine::audio_source>()->mute);
    EXPECT_TRUE(heard("calm"));
    // Every effect played after the switch is silent from its first sample.
    for (engine::name_id m : sends) camera->send(m);
    for (const char* c : clips) EXPECT_FALSE(heard(c)) << c << " played after muting";
    step();
    for (const char* c : clips) EXPECT_FALSE(heard(c)) << c << " played after muting";
    // The mission's click does not ask the switch; the camera's follower keeps it silent.
    camera->send(game::msg::play_click_sound);
    // Shows that the click did start, so the silence checked next comes from the mute and not from
    // a click that was not played.
    EXPECT_TRUE(camera->get<engine::audio_source>()->is_playing());
    EXPECT_FALSE(heard("mission_click"));

    game::GameManager1::isMusicMute = true;
    step();
    EXPECT_FALSE(heard("calm"));
}

TEST_F(effects, nothing_stored_means_music_and_sound_on_and_yes_means_muted) {
    struct row {
        const char* music;
        const char* audio;
        bool music_muted, sound_muted;
    } rows[] = {{nullptr, nullptr, false, false}, {"yes", "no", true, false}, {"no", "yes", false, true}, {"YES", "1", false, false}};
    // Only the exact "yes" mutes; "YES" and "1" do not. The flags carry over between rows, so
    // GameManager1 must also clear them: the row after music "yes" expects the music unmuted.
    for (const row& r : rows) {
        // A null pointer cannot be turned into a std::string, so "-" stands for a key left
        // unstored.
        SCOPED_TRACE(std::string(r.music ? r.music : "-") + "/" + (r.audio ? r.audio : "-"));
        engine::world fresh;
        fresh.add_service<engine::store_service>();
        auto& store = engine::store_of(fresh);
        if (r.music) store.set_text("Music", r.music);
        if (r.audio) store.set_text("Audio", r.audio);
        fresh.create("audio_manager").add<game::GameManager1>();
        EXPECT_EQ(game::GameManager1::isMusicMute, r.music_muted);
        EXPECT_EQ(game::GameManager1::isSoundMute, r.sound_muted);
    }
}

}  // namespace
