#include "content/scenes/scope_readouts.hpp"

#include "content/scenes/scene_kit.hpp"
#include "engine/ui/image.hpp"
#include "rifle/breath_gauge.hpp"
#include "rifle/scope_range.hpp"

namespace content {

namespace {

using engine::object;
using namespace kit;

const engine::color readout_green{0.55f, 1.0f, 0.55f, 1};
const engine::color breath_blue{0.45f, 0.75f, 1.0f, 0.9f};

// In the dark beyond the glass, below and left of its middle (right for a left-handed player),
// away from the firing hand's buttons.
void build_range(engine::world& w, object& zoom, bool left_handed) {
    auto& range = zoom.add<game::scope_range>();
    engine::text& t = label(w, zoom, "scope_range", centre, {-300, -250}, {180, 44}, game::scope_range::nothing, 30);
    t.tint = readout_green;
    t.outline = {0, 0, 0, 0.85f};
    t.align = engine::text_align::right;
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

}  // namespace

void build_scope_readouts(engine::world& w, object& zoom_panel, engine::handle player, bool left_handed) {
    build_range(w, zoom_panel, left_handed);
    build_hold_breath(w, zoom_panel, player, left_handed);
}

}  // namespace content
