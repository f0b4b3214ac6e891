/*
 * Shows a voice line's words on a strip for as long as its clip lasts. A message with the clip's
 * name looks up the line, lays it out in the current language and sets a countdown; each update
 * runs that down and hides the strip at zero. The countdown alone decides whether a line counts as
 * showing.
 */
#include "mission/subtitle_display.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menus/language_changer.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& subtitle_display::message_table_of() {
    static const engine::message_table t{engine::receive<&subtitle_display::show_subtitle>(msg::show_subtitle)};
    return t;
}

bool subtitle_display::shown_by(const engine::progress_store& store) {
    // Any stored value but "no" leaves the subtitles on.
    return store.get_text(setting_key, first_run_setting) != "no";
}

void subtitle_display::start() {
    enabled_ = shown_by(engine::store_of(w()));
    hide();
}

void subtitle_display::hide() {
    seconds_left_ = 0;
    if (engine::object* s = strip.get()) s->set_active(false);
}

// Real time: the line's sound runs on while the game is paused or slowed.
void subtitle_display::update() {
    if (!showing()) return;
    seconds_left_ -= w().time().unscaled_delta_time();
    if (seconds_left_ <= 0) hide();
}

namespace {
const std::string& in_language(const std::vector<std::string>& texts) {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string none;
    return texts.empty() ? none : texts[language_changer::entry_for(texts.size())];
}

void place_from_left(engine::text& t, float x, float width) {
    if (auto* r = t.owner().get<engine::rect_transform>()) {
        r->anchored_position.x = x;
        r->size_delta.x = width;
    }
}
}  // namespace

void subtitle_display::show_subtitle(std::string_view clip) {
    if (!enabled_) return;
    auto it = lines.find(clip);
    // Returns without hiding, so a wordless clip leaves a line already on the strip to run its
    // time.
    if (it == lines.end() || it->second.seconds <= 0) return;  // a sound without words
    engine::object* s = strip.get();
    if (!s || !speaker_text || !words_text) {
        engine::log("subtitle_display: no strip to show \"" + std::string(clip) + "\" on");
        return;
    }
    lay_out(in_language(it->second.speaker), in_language(it->second.words));
    s->set_active(true);
    seconds_left_ = it->second.seconds;
}

// The strip hugs its line: the speaker, then the words, the font shrunk where the whole would
// not fit the widest strip.
void subtitle_display::lay_out(const std::string& speaker, const std::string& words) {
    const float room = widest - 2 * padding;
    float speaker_width = engine::measure_text(speaker, font_size);
    float words_width = engine::measure_text(words, font_size);
    // With the default sizes the room is 568: a speaker 200 wide, the gap of 14 and words 922 wide
    // make 1136, so the scale is 0.5, the font 14 and the strip 32 + 100 + 7 + 461 = 600. Shorter
    // lines keep scale 1, and the floor of 1 keeps the division from meeting zero.
    float scale = std::min(1.0f, room / std::max(1.0f, speaker_width + gap + words_width));
    speaker_width *= scale;
    words_width *= scale;
    speaker_text->set(speaker);
    words_text->set(words);
    speaker_text->font_size = words_text->font_size = font_size * scale;
    place_from_left(*speaker_text.get(), padding, speaker_width);
    place_from_left(*words_text.get(), padding + speaker_width + gap * scale, words_width);
    if (auto* r = strip.get()->get<engine::rect_transform>())
        r->size_delta.x = padding * 2 + speaker_width + gap * scale + words_width;
}

}  // namespace game
