#pragma once
// A rectangle on a canvas, placed relative to its parent's rectangle:
//   - anchors (min, max) are fractions of the parent's rectangle, (0,0) its bottom-left corner,
//     (1,1) its top-right; equal anchors pin a point, different anchors stretch with the parent;
//   - the size is the anchors' span plus size_delta (canvas units);
//   - anchored_position moves the pivot from its anchor reference point;
//   - pivot is the point of the rectangle (fractions of its own size) that sits there, and the
//     point the object's local scale grows around (pop-ups scale about their centre).
// Canvas units are reference pixels (see canvas.hpp); y runs upward here, as in the anchors.
// An object under a canvas without a rect_transform fills its parent.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class canvas;
class object;

class rect_transform : public behaviour_of<rect_transform> {
public:
    static constexpr const char* type_name = "rect_transform";

    vec2 anchor_min{0.5f, 0.5f};
    vec2 anchor_max{0.5f, 0.5f};
    vec2 pivot{0.5f, 0.5f};
    vec2 anchored_position{};
    vec2 size_delta{100, 100};

    // Pinned at one anchor point with a fixed size.
    void place(vec2 anchor, vec2 position, vec2 size, vec2 pivot_point = {0.5f, 0.5f});
    // Stretched over the parent, inset by the given margins (left, bottom, right, top).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Where the last interface pass put it: screen pixels, top-left origin (the draw list's).
    const screen_rect& screen() const { return screen_; }
    vec2 size() const { return size_; }  // canvas units, last pass
    void record_layout(const screen_rect& r, vec2 size) { screen_ = r; size_ = size; }

private:
    screen_rect screen_{};
    vec2 size_{};
};

// A rectangle's local frame during layout: its rectangle in its own units (relative to its
// pivot) and how those units map to screen pixels (bottom-left origin, y up).
struct ui_frame {
    vec2 origin{};       // screen position of the pivot
    vec2 scale{1, 1};    // screen pixels per local unit
    vec2 min{};          // local rectangle, relative to the pivot
    vec2 size{};

    // The rectangle in draw-list pixels (top-left origin, y down).
    screen_rect to_screen(float screen_height) const;
};

ui_frame canvas_frame(const canvas& c, int screen_width, int screen_height);
// The frame of `child` inside `parent` (child's rect_transform and local scale, or fill).
ui_frame child_frame(const ui_frame& parent, const object& child);

}  // namespace engine
