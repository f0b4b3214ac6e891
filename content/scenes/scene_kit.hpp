#pragma once
// Small builders the two scenes share: empty points, canvases, panels, labels, buttons and
// sliders laid out in the 1280x720 reference pixels of the canvas.

#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace content::kit {

// Anchor points of a parent rectangle.
inline constexpr engine::vec2 centre{0.5f, 0.5f};
inline constexpr engine::vec2 top_left{0, 1}, top_right{1, 1}, top{0.5f, 1};
inline constexpr engine::vec2 bottom_left{0, 0}, bottom_right{1, 0}, bottom{0.5f, 0};
inline constexpr engine::vec2 left{0, 0.5f}, right{1, 0.5f};

// The place of the host's ad strip (a banner or native ad over the game), at the bottom's middle:
// the scenes lay out nothing a player presses inside it.
inline constexpr engine::vec2 ad_strip_offset{0, 10}, ad_strip_size{520, 56};

// An empty object at a local position (a way-point, a spawn point, a group).
engine::object& point(engine::world& w, engine::object& parent, std::string name, const engine::vec3& local = {});

// A root object carrying a canvas at the reference resolution.
engine::object& canvas(engine::world& w, std::string name, int sort_order = 0);
// A rectangle pinned at `anchor` of its parent, `offset` from it, with its own pivot there.
engine::object& rect(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                     engine::vec2 offset, engine::vec2 size);
// The rectangle mirrored about its parent's upright centre line: anchors, pivot and offset.
void mirror_x(engine::object& o);
// A panel stretched over its parent, with a backdrop colour (alpha 0: no picture).
engine::object& panel(engine::world& w, engine::object& parent, std::string name, engine::color backdrop = {0, 0, 0, 0});
// An opaque card behind a dialog's content, the first thing drawn on it: nothing under it reads
// through, and a tap on it reaches nothing below.
engine::object& card(engine::world& w, engine::object& parent, engine::vec2 offset, engine::vec2 size);
// A picture of a flat colour.
engine::object& picture(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                        engine::vec2 offset, engine::vec2 size, engine::color c);
engine::text& label(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                    engine::vec2 offset, engine::vec2 size, std::string_view value, float font_size = 28);
// A button with a caption, bound to `op` on `target` (no binding when `op` is empty).
engine::button& button(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                       engine::vec2 offset, engine::vec2 size, std::string_view caption,
                       engine::handle target = {}, std::string_view op = {});
engine::slider& slider(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                       engine::vec2 offset, engine::vec2 size, engine::slider_direction dir,
                       float min_value, float max_value, float value);

}  // namespace content::kit
