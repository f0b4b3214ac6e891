// The captions as a player reads them in each language: every text of the caption table and of
// the subtitles is drawn by the game's two fonts (no missing-glyph boxes), and the main menu's
// play button shows its caption in the rendered picture, Chinese and English.
#include "tests/content/scenes/offscreen_mission.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/scene_content.hpp"
#include "engine/core/object.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/font_atlas.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr const char* latin_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* fallback_font = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Every code point of `texts` (one text a language) that is not a space has a glyph in the fonts.
void expect_glyphs(const engine::font_atlas& fonts, const std::string& what, const std::vector<std::string>& texts,
                   const std::vector<std::string>& languages) {
    for (std::size_t l = 0; l < texts.size(); ++l)
        for (std::size_t i = 0; i < texts[l].size();) {
            std::uint32_t cp = engine::utf8::next_code_point(texts[l], i);
            EXPECT_TRUE(cp == ' ' || fonts.has_glyph(cp)) << what << " in " << languages[l] << ": U+" << std::hex << cp;
        }
}

TEST(caption_fonts, every_caption_and_subtitle_in_every_language_has_its_glyphs) {
    engine::font_atlas fonts;
    ASSERT_TRUE(fonts.load(latin_font, fallback_font));
    const content::content_set& content = content::scene_content();
    const std::vector<std::string>& languages = content.captions.languages;
    ASSERT_GE(languages.size(), 2u);
    for (const auto& [caption, texts] : content.captions.captions)
        expect_glyphs(fonts, "caption \"" + caption + "\"", texts, languages);
    for (const auto& [speaker, labels] : content.subtitles.speakers)
        expect_glyphs(fonts, "speaker \"" + speaker + "\"", labels, languages);
    ASSERT_FALSE(content.subtitles.lines.empty());
    for (const auto& [clip, line] : content.subtitles.lines)
        expect_glyphs(fonts, "subtitle \"" + clip + "\"", line.texts, languages);
}

class caption_look : public offscreen_mission {
protected:
    float luminance_range(const std::vector<std::uint8_t>& rgba, const engine::object& o) const {
        auto r = w->service<engine::ui_system>()->screen_rect_of(o);
        if (!r) return 0;
        float lo = 1, hi = 0;
        for (int y = std::max(0, static_cast<int>(r->y)); y < std::min(height, static_cast<int>(r->y + r->h)); ++y)
            for (int x = std::max(0, static_cast<int>(r->x)); x < std::min(width, static_cast<int>(r->x + r->w)); ++x) {
                const std::uint8_t* px = pixel(rgba, x, y);
                float l = (0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f;
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        return hi - lo;
    }
};

TEST_F(caption_look, the_play_button_reads_in_each_language) {
    struct row {
        int language;
        const char* caption;
    } rows[] = {{0, "开始"}, {1, "PLAY"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.caption);
        engine::store_of(*w).set_int("first_time", 1);
        engine::store_of(*w).set_int("language_selected", r.language);
        ASSERT_TRUE(w->scenes().load("main_menu"));
        frames(3);
        engine::object* label = w->find("main_menu_panel/play_btn/Text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->get<engine::text>()->value, r.caption);
        EXPECT_GT(luminance_range(picture(), *label), 0.5f);  // light glyphs on the dark button
    }
}

}  // namespace
