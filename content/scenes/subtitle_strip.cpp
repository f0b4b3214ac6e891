/*
 * Builds the strip's objects under the HUD and fills the display component with its lines. The
 * display sits on a holder object and points to the strip and its two labels inside. Building and
 * filling are separate steps: the display returned by the first is what the second takes.
 */
#include "content/scenes/subtitle_strip.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using namespace kit;

const engine::color backing{0.02f, 0.03f, 0.02f, 0.72f};
const engine::color speaker_gold{1.0f, 0.82f, 0.2f, 1};
const engine::color outline{0, 0, 0, 0.85f};
constexpr float strip_width = 560;   // the bottom centre between the clip display and the zoom button
constexpr float strip_height = 46;
constexpr float strip_lift = 80;     // above the bottom edge and an ad strip there

// Both labels start at the strip's left edge with the same size and no text; they differ in name
// and tint.
engine::text& strip_label(engine::world& w, engine::object& strip, std::string name, engine::color tint) {
    engine::text& t = label(w, strip, std::move(name), left, {}, {100, strip_height}, "", 28);
    t.align = engine::text_align::left;
    t.tint = tint;
    t.outline = outline;
    return t;
}

}  // namespace

game::subtitle_display& build_subtitle_strip(engine::world& w, engine::object& hud_root) {
    engine::object& holder = panel(w, hud_root, "subtitles");
    holder.set_tag(game::tag::subtitle);
    auto& display = holder.add<game::subtitle_display>();
    engine::object& strip = picture(w, holder, "subtitle_panel", bottom, {0, strip_lift}, {strip_width, strip_height}, backing);
    display.strip = strip.self();
    display.widest = strip_width;
    display.speaker_text = &strip_label(w, strip, "subtitle_speaker", speaker_gold);
    display.words_text = &strip_label(w, strip, "subtitle_text", engine::color::white());
    // Only the strip is switched off; the display is on the holder above it, so hiding the strip
    // leaves the component's own object as it was.
    strip.set_active(false);
    return display;
}

// Lines are assigned by clip name, so filling again replaces a clip's line instead of adding a
// second one.
void fill_subtitles(game::subtitle_display& display, const subtitle_table& table, engine::audio_library& sounds) {
    for (const auto& [clip, line] : table.lines) {
        // The length is read from the clip itself, so a line without a clip has to be skipped
        // before get is used below.
        if (!sounds.contains(clip)) continue;
        display.lines[clip] = {table.speaker_of(line), line.texts, sounds.get(clip)->length()};
    }
}

}  // namespace content
