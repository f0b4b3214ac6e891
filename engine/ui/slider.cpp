/*
 * Holds a slider's value within its range, turns a finger's position into a new value and places
 * the fill and handle to match. A drag runs from drag_to through set_normalized_value into
 * set_value, which notifies only if the constrained value differs. Changing the value does not
 * move the visuals; they catch up when sync_visuals next runs during layout.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

float slider::constrain(float v) const {
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    // std::clamp would let NaN through, and NaN equals nothing, so set_value would notify on every
    // call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

void slider::set_value_without_notify(float v) { value_ = constrain(v); }

void slider::set_value(float v) {
    float next = constrain(v);
    if (next == value_) return;
    value_ = next;
    notify();
}

float slider::normalized_value() const {
    float span = max_value - min_value;
    // The span keeps its sign, so a range from 10 down to 0 with value 8 gives -2 / -10 = 0.2.
    return std::fabs(span) < 1e-12f ? 0.0f : clamp01((value_ - min_value) / span);
}

void slider::notify() {
    // Copies: a receiver may change the bindings of the slider it listens to.
    auto bindings = on_value_changed;
    auto actions = callbacks;
    // Every receiver gets this value, even if an earlier one sets the slider again and starts a
    // nested round.
    float v = value_;
    for (const auto& b : bindings) {
        object* target = b.target.get();
        if (b.arg.get().kind != arg_kind::none || !target) b.fire();  // fire() logs a missing target
        else target->w().send(*target, b.op, message_arg(v));
    }
    for (const auto& f : actions)
        if (f) f(v);
}

void slider::drag_to(const screen_rect& area, vec2 point) {
    if (!interactable) return;
    float t = 0;
    switch (direction) {
        case slider_direction::left_to_right: t = area.w > 0 ? (point.x - area.x) / area.w : 0; break;
        case slider_direction::right_to_left: t = area.w > 0 ? (area.x + area.w - point.x) / area.w : 0; break;
        // y grows downward here, so the start edge is area.y + area.h: with y 100 and h 200, a
        // finger at 150 gives (300 - 150) / 200 = 0.75.
        case slider_direction::bottom_to_top: t = area.h > 0 ? (area.y + area.h - point.y) / area.h : 0; break;
        case slider_direction::top_to_bottom: t = area.h > 0 ? (point.y - area.y) / area.h : 0; break;
    }
    set_normalized_value(t);
}

void slider::sync_visuals() {
    float t = normalized_value();
    bool horizontal = direction == slider_direction::left_to_right || direction == slider_direction::right_to_left;
    bool reversed = direction == slider_direction::right_to_left || direction == slider_direction::top_to_bottom;
    auto axis = [horizontal](vec2& v) -> float& { return horizontal ? v.x : v.y; };
    if (rect_transform* fill = fill_rect.get()) {
        // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the anchors across the
        // slider stay as they were set.
        axis(fill->anchor_min) = reversed ? 1 - t : 0;
        axis(fill->anchor_max) = reversed ? 1 : t;
    }
    if (rect_transform* knob = handle_rect.get()) {
        float at = reversed ? 1 - t : t;
        axis(knob->anchor_min) = at;
        axis(knob->anchor_max) = at;
    }
}

}  // namespace engine
