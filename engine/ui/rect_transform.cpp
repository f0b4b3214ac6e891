/*
 * Resolves anchored rectangles into frames and then into screen pixels. canvas_frame makes the
 * root from the screen size, child_frame derives each child from its parent's frame, so parents
 * must be resolved first, and to_screen converts a result. Frames have y pointing up; only
 * to_screen flips it.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {
constexpr vec2 mul(vec2 a, vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void rect_transform::place(vec2 anchor, vec2 position, vec2 size, vec2 pivot_point) {
    anchor_min = anchor_max = anchor;
    anchored_position = position;
    size_delta = size;
    pivot = pivot_point;
}

void rect_transform::stretch(float left, float bottom, float right, float top) {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    pivot = {0.5f, 0.5f};
    // Pivot in the middle: the offset is half the difference of opposite margins.
    anchored_position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    // Margins of 10 left and 30 right in a 1280 parent give width 1240 and offset -10: the centre
    // is at 630 and the left edge at 10.
    size_delta = {-(left + right), -(bottom + top)};
}

screen_rect ui_frame::to_screen(float screen_height) const {
    float x0 = origin.x + min.x * scale.x, x1 = origin.x + (min.x + size.x) * scale.x;
    float y0 = origin.y + min.y * scale.y, y1 = origin.y + (min.y + size.y) * scale.y;
    if (x1 < x0) std::swap(x0, x1);  // negative scale or size mirrors the rectangle
    if (y1 < y0) std::swap(y0, y1);
    // The upper edge y1 becomes the top: on a 720-pixel screen, y from 100 to 150 starts at 570.
    return {x0, screen_height - y1, x1 - x0, y1 - y0};
}

ui_frame canvas_frame(const canvas& c, int screen_width, int screen_height) {
    float s = c.scale_factor(screen_width, screen_height);
    ui_frame f;
    f.scale = {s, s};
    // Size is in reference pixels: 2400x1080 at scale 1.5 gives 1600x720.
    f.size = {static_cast<float>(screen_width) / s, static_cast<float>(screen_height) / s};
    return f;
}

ui_frame child_frame(const ui_frame& parent, const object& child) {
    static const rect_transform fill = [] {
        rect_transform r;
        r.stretch();
        return r;
    }();
    const rect_transform* rt = child.get<rect_transform>();
    if (!rt) rt = &fill;
    vec2 a0 = parent.min + mul(parent.size, rt->anchor_min);
    vec2 a1 = parent.min + mul(parent.size, rt->anchor_max);
    vec2 span = a1 - a0;
    vec2 size = span + rt->size_delta;
    vec2 pivot_at = a0 + mul(span, rt->pivot) + rt->anchored_position;
    ui_frame f;
    f.origin = parent.origin + mul(pivot_at, parent.scale);
    f.scale = mul(parent.scale, {child.local_scale().x, child.local_scale().y});
    // The frame's origin is the pivot, so min is measured back from it and the child's scale
    // leaves the pivot in place.
    f.min = vec2{0, 0} - mul(size, rt->pivot);
    f.size = size;
    return f;
}

}  // namespace engine
