// The settings as a player meets them in the menu: the mute toggles' looks, the language chosen
// on the first run and later, and a stored language number the game never wrote.

#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "audio/GameManager1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/language_changer.hpp"

namespace {

// Works the menu through its buttons and then compares three things that must agree: the stored
// key, the look of the toggle and, for sound and music, the static mute flags of GameManager1. The
// store goes with the world, but those flags do not, so a test that mutes something has to undo
// it.
class settings : public scene_world {
protected:
    void SetUp() override {
        // Cleared before the world is made, so a log check sees the messages of this world from
        // its creation on and none from an earlier test.
        engine::log_control::clear();
        scene_world::SetUp();
    }
    engine::progress_store& store() { return engine::store_of(*w); }
    // Clicks an object that is active now, by full path or by bare name, and runs one frame so
    // that the panels and labels have changed when the caller looks. A failed assertion here
    // leaves only this helper; the calling test goes on.
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path << " is not on the screen";
        o->get<engine::button>()->click();
        frames(1);
    }
    // Searches the children as well, because a button's caption may be a text object below it. The
    // image read by look must be on the named object itself.
    std::string caption(std::string_view path) const {
        engine::object* o = w->find(path);
        auto* t = o ? o->get_in_children<engine::text>() : nullptr;
        return t ? t->get() : "<missing " + std::string(path) + ">";
    }
    std::string look(std::string_view path) const {
        engine::object* o = w->find(path);
        auto* i = o ? o->get<engine::image>() : nullptr;
        // The look is compared by the name of the texture, such as toggle_on, so no picture has to
        // be drawn.
        return i ? std::string(engine::name_of(i->texture)) : "<missing>";
    }
};

TEST_F(settings, a_fresh_install_shows_both_settings_on_and_each_toggle_then_follows_its_own_key) {
    load("main_menu");
    // Language 1, English, is already stored before the player has chosen; the fallback of -1
    // shows that the key was really written.
    EXPECT_EQ(store().get_int("language_selected", -1), 1);
    press("languages_panel/english_btn");
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(look("music_btn"), "toggle_on");
    EXPECT_EQ(look("sound_btn"), "toggle_on");
    press("sound_btn");
    EXPECT_EQ(look("sound_btn"), "toggle_off");
    EXPECT_EQ(look("music_btn"), "toggle_on");
    EXPECT_TRUE(game::GameManager1::isSoundMute);
    press("music_btn");
    press("sound_btn");
    EXPECT_EQ(look("music_btn"), "toggle_off");
    EXPECT_EQ(look("sound_btn"), "toggle_on");
    // These two keys store whether the setting is muted, so "yes" goes with toggle_off. Music was
    // pressed once and ends muted; sound was pressed twice and is back to "no".
    EXPECT_EQ(store().get_text("Music"), "yes");
    EXPECT_EQ(store().get_text("Audio"), "no");
    // Turns the music on again, because the mute flag is static and would carry over into the next
    // test.
    press("music_btn");
}

// A store from before the setting gets it on; each press flips the stored text and the look.
TEST_F(settings, the_subtitles_toggle_starts_on_and_flips_its_key_and_look) {
    // Marks the store as one that has run before, so the menu opens on its main panel without
    // asking for a language first. It must be written before the load.
    store().set_int("first_time", 1);
    load("main_menu");
    // Loading the menu fills in the missing key. Here "yes" means on, the reverse of the Music and
    // Audio keys, where "yes" means muted.
    EXPECT_EQ(store().get_text("Subtitles"), "yes");
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(caption("setting_menu_panel/subtitles_caption"), "SUBTITLES");
    EXPECT_EQ(look("subtitles_btn"), "toggle_on");
    press("subtitles_btn");
    EXPECT_EQ(store().get_text("Subtitles"), "no");
    EXPECT_EQ(look("subtitles_btn"), "toggle_off");
    EXPECT_EQ(look("sound_btn"), "toggle_on");
    // Leaving the panel and opening it again must show the stored "no", not the look the toggle
    // started with.
    press("setting_menu_panel/back_btn");
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(look("subtitles_btn"), "toggle_off");
    press("subtitles_btn");
    EXPECT_EQ(store().get_text("Subtitles"), "yes");
    EXPECT_EQ(look("subtitles_btn"), "toggle_on");
}

TEST_F(settings, a_muted_setting_shows_its_muted_look_in_a_later_run) {
    store().set_int("first_time", 1);
    store().set_text("Music", "yes");
    load("main_menu");
    press("main_menu_panel/setting_btn");
    EXPECT_EQ(look("music_btn"), "toggle_off");
    EXPECT_EQ(look("sound_btn"), "toggle_on");
    EXPECT_TRUE(game::GameManager1::isMusicMute);
    store().set_text("Music", "no");
    // The flag is reset by hand since it outlives this world; changing the stored text alone does
    // not touch it.
    game::GameManager1::isMusicMute = false;
}

TEST_F(settings, the_language_chosen_labels_the_menu_and_the_settings) {
    struct row {
        const char* button;
        int number;
        const char* play, *music;
    } rows[] = {{"chinese_btn", 0, "开始", "音乐"}, {"english_btn", 1, "PLAY", "MUSIC"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.button);
        // The old world goes before SetUp makes the next, as only one may be current at a time.
        // The new store has no first_time, so the language panel is offered again for the second
        // row.
        w.reset();
        SetUp();
        load("main_menu");
        press(std::string("languages_panel/") + r.button);
        EXPECT_EQ(store().get_int("language_selected", -1), r.number);
        EXPECT_EQ(caption("main_menu_panel/play_btn"), r.play);
        press("main_menu_panel/setting_btn");
        EXPECT_EQ(caption("setting_menu_panel/music_caption"), r.music);
    }
}

TEST_F(settings, choosing_again_from_the_menu_relabels_it_when_it_is_shown_again) {
    store().set_int("first_time", 1);
    load("main_menu");
    // No language was stored by this test, so the menu shows its default, English; this makes the
    // change to Chinese below visible.
    EXPECT_EQ(caption("main_menu_panel/play_btn"), "PLAY");
    press("main_menu_panel/language_btn");
    press("languages_panel/chinese_btn");
    EXPECT_EQ(caption("main_menu_panel/play_btn"), "开始");
    EXPECT_EQ(caption("main_menu_panel/setting_btn"), "设置");
}

TEST_F(settings, a_stored_language_past_the_list_shows_the_first_language) {
    store().set_int("first_time", 1);
    // With two languages the valid numbers are 0 and 1. The number 7 falls back to entry 0,
    // Chinese, and not to the English that a fresh store is given.
    store().set_int("language_selected", 7);
    load("main_menu");
    EXPECT_EQ(caption("main_menu_panel/play_btn"), "开始");
    EXPECT_TRUE(engine::log_control::contains("language_selected 7 is past the 2 languages: the first is shown"));
}

// The kill-cam switch: a store from before it (here one that has run before) is given the
// setting on; the switch shows the stored setting and a press flips the key and the look.
TEST_F(settings, the_kill_cam_switch_shows_its_stored_setting_and_a_press_flips_both) {
    struct row {
        const char* stored;  // nullptr: the key is not in the store yet
        const char* seeded, *look, *pressed, *pressed_look;
    } rows[] = {{nullptr, "yes", "toggle_on", "no", "toggle_off"}, {"no", "no", "toggle_off", "yes", "toggle_on"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "absent");
        w.reset();
        SetUp();
        store().set_int("first_time", 1);
        // A null row leaves the key absent, so the load has to supply "yes". The other row stores
        // "no" first and shows that the load keeps a value already there; its press then goes the
        // other way, from "no" to "yes".
        if (r.stored) store().set_text("kill_cam", r.stored);
        load("main_menu");
        EXPECT_EQ(store().get_text("kill_cam"), r.seeded);
        press("main_menu_panel/setting_btn");
        EXPECT_EQ(caption("setting_menu_panel/kill_cam_caption"), "KILL-CAM");
        EXPECT_EQ(look("kill_cam_btn"), r.look);
        press("kill_cam_btn");
        EXPECT_EQ(store().get_text("kill_cam"), r.pressed);
        EXPECT_EQ(look("kill_cam_btn"), r.pressed_look);
        EXPECT_EQ(look("music_btn"), "toggle_on") << "the other switches keep their looks";
    }
}

}  // namespace
