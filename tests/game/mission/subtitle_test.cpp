// The radio's subtitle with the real voice player on a silent mixer: a line's words shown for
// its clip's length of real time whatever the game's time scale, a newer line in place of an
// older, the chosen language, the setting that turns them off and the sounds that have no words.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/GameManager1.hpp"
#include "audio/PlayFX.hpp"
#include "audio/interactive_sound_player.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/language_changer.hpp"
#include "mission/subtitle_display.hpp"
#include "mission/vocabulary.hpp"

namespace {

namespace msg = game::msg;
using game::subtitle_display;

engine::clip_ptr clip(const std::string& name, float seconds) {
    auto frames = static_cast<std::size_t>(seconds * engine::audio_mixer::output_rate);
    return std::make_shared<engine::audio_clip>(name, engine::audio_mixer::output_rate, 1, std::vector<float>(frames, 0.1f));
}

class subtitles : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameManager1::isSoundMute = false;
        game::language_changer::language_number = 1;
        fresh();
    }
    // A new world with an empty store and a silent mixer.
    void fresh() {
        owned.reset();  // one world at a time
        owned = std::make_unique<engine::world>(5);
        owned->add_service<engine::store_service>();
        owned->add_service<engine::audio_mixer>(*owned, engine::audio_output::silent);
    }
    void TearDown() override {
        game::GameManager1::isSoundMute = false;
        game::language_changer::language_number = 1;
    }
    // The radio, a camera's effect player and the HUD's strip, started.
    engine::world& world() { return *owned; }
    void build() {
        engine::object& radio = world().create("radio");
        radio.add<engine::audio_source>();
        voice = &radio.add<game::interactive_sound_player>();
        voice->open_fire = clip("open_fire", 1.0f);
        voice->head_shot = clip("head_shot", 0.4f);
        voice->barrel_blast = clip("barrel_blast", 0.8f);  // a line the table has no words for
        engine::object& camera = world().create("camera");
        camera.add<engine::audio_source>();
        fx = &camera.add<game::PlayFX>();
        fx->request_air_strike = clip("request_air_strike", 0.6f);
        fx->click = clip("click", 0.1f);

        engine::object& holder = world().create("subtitles");
        holder.set_tag(game::tag::subtitle);
        display = &holder.add<subtitle_display>();
        engine::object& strip = world().create("subtitle_panel", &holder);
        strip.add<engine::rect_transform>();
        display->strip = strip.self();
        display->speaker_text = &world().create("subtitle_speaker", &strip).add<engine::text>();
        display->words_text = &world().create("subtitle_text", &strip).add<engine::text>();
        display->speaker_text->owner().add<engine::rect_transform>();
        display->words_text->owner().add<engine::rect_transform>();
        display->lines["open_fire"] = {{"指挥官：", "COMMANDER:"}, {"开火！", "Open fire!"}, 1.0f};
        display->lines["head_shot"] = {{"观察员：", "SPOTTER:"}, {"爆头！", "Head shot!"}, 0.4f};
        display->lines["request_air_strike"] = {{"狙击手：", "SNIPER:"}, {"请求空袭。", "Requesting air strike."}, 0.6f};
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world().step(1.0f / 60);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    void say(engine::name_id op) { world().send(voice->owner(), op); }
    bool shown() const { return display->strip.get()->active_self(); }
    std::string read() const {
        return shown() ? display->speaker_text->get() + " " + display->words_text->get() : "<hidden>";
    }

    std::unique_ptr<engine::world> owned;
    game::interactive_sound_player* voice = nullptr;
    game::PlayFX* fx = nullptr;
    subtitle_display* display = nullptr;
};

// The kill-cam slows game time to a tenth and a pause stops it; the line sounds on in real time.
TEST_F(subtitles, a_line_shows_for_its_clips_length_of_real_time_at_any_time_scale) {
    for (float scale : {1.0f, 0.1f, 0.0f}) {
        SCOPED_TRACE(scale);
        fresh();
        build();
        world().time().set_time_scale(scale);
        EXPECT_EQ(read(), "<hidden>");
        say(msg::play_open_fire);
        frames(1);
        EXPECT_EQ(read(), "COMMANDER: Open fire!");
        seconds(0.9f);
        EXPECT_TRUE(shown());
        EXPECT_GT(voice->audio_player->audible_gain("open_fire"), 0);
        seconds(0.15f);
        EXPECT_EQ(read(), "<hidden>");
        EXPECT_EQ(voice->audio_player->audible_gain("open_fire"), 0);  // gone with its sound
        world().time().set_time_scale(1);
    }
}

TEST_F(subtitles, a_newer_line_replaces_the_shown_one_for_its_own_length) {
    build();
    say(msg::play_open_fire);
    seconds(0.5f);
    say(msg::play_head_shot);
    frames(1);
    EXPECT_EQ(read(), "SPOTTER: Head shot!");
    seconds(0.35f);
    EXPECT_TRUE(shown());
    seconds(0.1f);
    EXPECT_EQ(read(), "<hidden>");  // the older line's half second left does not bring it back
    seconds(0.5f);
    EXPECT_EQ(read(), "<hidden>");
}

// The effect player speaks too (the air strike request); its clicks and blasts have no words and
// leave the shown line alone.
TEST_F(subtitles, the_effect_players_voice_shows_and_sounds_without_words_change_nothing) {
    build();
    world().send(fx->owner(), msg::play_request_air_strike);
    frames(1);
    EXPECT_EQ(read(), "SNIPER: Requesting air strike.");
    world().send(fx->owner(), msg::Click);
    say(msg::barrel_shot_sound);
    frames(1);
    EXPECT_EQ(read(), "SNIPER: Requesting air strike.");
    seconds(0.6f);
    EXPECT_EQ(read(), "<hidden>");
}

TEST_F(subtitles, the_words_follow_the_chosen_language) {
    struct row {
        int language;
        const char* reads;
    } rows[] = {{0, "指挥官： 开火！"}, {1, "COMMANDER: Open fire!"}, {7, "指挥官： 开火！"}};  // past the list: the first
    for (const row& r : rows) {
        SCOPED_TRACE(r.language);
        fresh();
        build();
        game::language_changer::language_number = r.language;
        say(msg::play_open_fire);
        frames(1);
        EXPECT_EQ(read(), r.reads);
    }
}

TEST_F(subtitles, turned_off_or_with_the_sound_muted_nothing_shows) {
    struct row {
        const char* what;
        const char* setting;
        bool muted;
        bool voice_heard;
    } rows[] = {{"subtitles off", "no", false, true}, {"sound muted", "yes", true, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        fresh();
        engine::store_of(world()).set_text(subtitle_display::setting_key, r.setting);
        build();
        game::GameManager1::isSoundMute = r.muted;
        say(msg::play_open_fire);
        frames(1);
        EXPECT_EQ(voice->audio_player->audible_gain("open_fire") > 0 || voice->audio_player->is_playing(), r.voice_heard);
        EXPECT_EQ(read(), "<hidden>");
        game::GameManager1::isSoundMute = false;
    }
}

// A long line keeps to the strip's width: the font shrinks, the strip hugs what it shows.
TEST_F(subtitles, a_long_line_fits_the_strip_and_a_short_one_narrows_it) {
    build();
    display->lines["open_fire"].words[1] = std::string(200, 'W');
    say(msg::play_open_fire);
    frames(1);
    auto* strip = display->strip.get()->get<engine::rect_transform>();
    EXPECT_NEAR(strip->size_delta.x, display->widest, 1.0f);
    EXPECT_LT(display->words_text->font_size, display->font_size);
    say(msg::play_head_shot);
    frames(1);
    EXPECT_LT(strip->size_delta.x, display->widest * 0.75f);
    EXPECT_EQ(display->words_text->font_size, display->font_size);
}

}  // namespace
