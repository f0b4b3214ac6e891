#include "content/scenes/scope_readouts.hpp"

#include "content/scenes/scene_kit.hpp"

#include <string>
#include "engine/ui/image.hpp"
#include "rifle/ballistics.hpp"
#include "rifle/breath_gauge.hpp"
#include "rifle/scope_holdover.hpp"
#include "rifle/scope_range.hpp"

namespace content {

namespace {

using engine::object;
using namespace kit;

const engine::color readout_green{0.55f, 1.0f, 0.55f, 1};
const engine::color breath_blue{0.45f, 0.75f, 1.0f, 0.9f};

// In the dark beyond the glass, below and left of its middle (right for a left-handed player),
// away from the firing hand's buttons and above the subtitle strip.
void build_range(engine::world& w, object& zoom, bool left_handed) {
    auto& range = zoom.add<game::scope_range>();
    engine::text& t = label(w, zoom, "scope_range", centre, {-370, -180}, {180, 44}, game::scope_range::nothing, 30);
    t.tint = readout_green;
    t.outline = {0, 0, 0, 0.85f};
    t.align = left_handed ? engine::text_align::left : engine::text_align::right;  // hugging the glass
    range.readout = &t;
    if (left_handed) mirror_x(t.owner());
}

void build_hold_breath(engine::world& w, object& zoom, engine::handle player, bool left_handed) {
    auto& b = kit::button(w, zoom, "hold_breath_btn", bottom_right, {-230, 180}, {150, 70}, "HOLD BREATH", player,
                          "hold_breath_pressed");
    object& bar = picture(w, b.owner(), "breath_bar", bottom, {0, -10}, {150, 6}, breath_blue);
    auto* fill = bar.get<engine::image>();
    fill->fill = engine::fill_method::horizontal;
    fill->raycast_target = false;
    auto& gauge = zoom.add<game::breath_gauge>();
    gauge.hold_button = &b;
    gauge.bar = fill;
    if (left_handed) mirror_x(b.owner());
}

// The marksman's holdover ticks below the crosshair (1, 2 and 3 hundred metres) and the wind's
// arrow in the dark at the glass's upper right.
void build_holdover(engine::world& w, object& zoom) {
    auto& holdover = zoom.add<game::scope_holdover>();
    int hundreds = 1;
    for (float range : game::ballistics::holdover_ranges) {
        object& tick = picture(w, zoom, "holdover_" + std::to_string(static_cast<int>(range)), centre, {}, {26, 3}, readout_green);
        tick.get<engine::image>()->raycast_target = false;
        engine::text& n = label(w, tick, "range", right, {12, 0}, {20, 16}, std::to_string(hundreds++), 14);
        n.tint = readout_green;
        holdover.marks.push_back(tick.self());
    }
    engine::text& arrow = label(w, zoom, "wind_arrow", centre, {300, 250}, {260, 40}, "", 26);
    arrow.tint = readout_green;
    arrow.align = engine::text_align::center;
    holdover.wind_arrow = &arrow;
}

}  // namespace

void build_scope_readouts(engine::world& w, object& zoom_panel, engine::handle player, bool left_handed) {
    build_range(w, zoom_panel, left_handed);
    build_hold_breath(w, zoom_panel, player, left_handed);
    build_holdover(w, zoom_panel);
}

}  // namespace content
