// The radio's subtitle in a real mission: the opening order's words at the bottom of the HUD for
// the generated clip's length, in the stored language, and nothing with the setting off; the
// strip over no other words or button of the HUD.

#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/scenes/scene_sounds.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/left_handed_setting.hpp"
#include "mission/subtitle_display.hpp"

namespace {

class mission_subtitles : public scene_world {
protected:
    // The clip the radio started last, from its "voice:" log line.
    static std::string last_voice() {
        std::string clip;
        for (const std::string& l : engine::log_control::lines())
            if (l.rfind("voice: ", 0) == 0) clip = l.substr(7);
        return clip;
    }
    bool strip_shown() const {
        engine::object* s = w->find("ingamegui/subtitles/subtitle_panel");
        return s && s->active_in_hierarchy();
    }
    std::string label(const char* name) const {
        engine::object* o = w->find(std::string("ingamegui/subtitles/subtitle_panel/") + name);
        return o ? o->get<engine::text>()->get() : "<missing>";
    }
};

TEST_F(mission_subtitles, the_opening_order_reads_for_its_clips_length_in_the_stored_language_unless_turned_off) {
    struct row {
        int language;
        const char* setting;  // "" leaves the first run's
        const char* speaker;  // nullptr: nothing shows
    } rows[] = {{1, "", "COMMANDER:"}, {0, "yes", "指挥官："}, {1, "no", nullptr}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.language) + " " + r.setting);
        w.reset();  // one world at a time
        SetUp();
        engine::log_control::clear();
        engine::store_of(*w).set_int("language_selected", r.language);
        if (*r.setting) engine::store_of(*w).set_text(game::subtitle_display::setting_key, r.setting);
        load("1");
        EXPECT_FALSE(strip_shown());
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        frames(1);
        const std::string clip = last_voice();
        ASSERT_EQ(clip.rfind("kill_them_all_", 0), 0u) << clip;
        if (!r.speaker) {
            EXPECT_FALSE(strip_shown());
            continue;
        }
        ASSERT_TRUE(strip_shown());
        EXPECT_EQ(label("subtitle_speaker"), r.speaker);
        EXPECT_FALSE(label("subtitle_text").empty());
        // The decoded clip's length, counted from the frame it started in.
        const float length = content::scene_sounds().get(clip)->length();
        ASSERT_GT(length, 0.5f);
        frames(static_cast<int>((length - 0.05f) * 60) - 1);
        EXPECT_TRUE(strip_shown());
        frames(6);
        EXPECT_FALSE(strip_shown());
    }
}

// The strip, as wide as its longest line makes it, over the plain view and through the scope, in either hand: no
// label or button of the HUD lies under it (the scope's range readout, the clip display, zoom).
TEST_F(mission_subtitles, the_strip_covers_no_words_or_button_of_the_hud) {
    for (int left : {0, 1})
        for (bool scoped : {false, true}) {
            SCOPED_TRACE(std::string(left ? "left-handed" : "right-handed") + (scoped ? ", through the scope" : ""));
            w.reset();
            SetUp();
            engine::store_of(*w).set_int(game::left_handed_setting::key, left);
            load("1");
            w->find("start_panel/start_btn")->get<engine::button>()->click();
            frames(1);
            if (scoped) {
                w->find("zoom_btn")->get<engine::button>()->click();
                frames(2);
            }
            ASSERT_TRUE(strip_shown());
            auto* ui = w->service<engine::ui_system>();
            engine::object* strip = w->find("ingamegui/subtitles/subtitle_panel");
            // The place the strip takes for its longest line: its widest about its middle.
            engine::screen_rect s = *ui->screen_rect_of(*strip);
            const float widest = strip->parent()->get<game::subtitle_display>()->widest;
            s = {s.x + s.w / 2 - widest / 2, s.y, widest, s.h};
            int looked_at = 0;
            auto in_strip = [&](const engine::object& o) {
                for (const engine::object* p = &o; p; p = p->parent())
                    if (p == strip) return true;
                return false;
            };
            w->for_each_object([&](const engine::object& o) {
                if (!o.active_in_hierarchy() || in_strip(o)) return;
                const auto* t = o.get<engine::text>();
                if (!o.get<engine::button>() && !(t && !t->value.empty())) return;
                auto r = ui->screen_rect_of(o);
                if (!r) return;
                ++looked_at;
                EXPECT_FALSE(r->x < s.x + s.w && s.x < r->x + r->w && r->y < s.y + s.h && s.y < r->y + r->h)
                    << o.name() << (t ? " \"" + t->value + "\"" : "") << " under the subtitle strip";
            });
            EXPECT_GE(looked_at, 8);
        }
}

}  // namespace
