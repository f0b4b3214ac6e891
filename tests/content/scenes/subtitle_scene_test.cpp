// The radio's subtitle in a real mission: the opening order's words at the bottom of the HUD for
// the generated clip's length, in the stored language, and nothing with the setting off.

#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/scenes/scene_sounds.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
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

}  // namespace
