// Touch routing of the interface pass: presses, drags and releases reach buttons and sliders.
#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

void ui_system::route_touches() {
    // The pressed look lasts one pass: it is cleared for all here, and show_pressed sets it again
    // for touches still on their button.
    for (auto& b : pressed_buttons_)
        if (button* btn = b.get()) btn->set_pressed(false);
    pressed_buttons_.clear();

    input* in = the_input();
    if (!in) {
        pointers_.clear();
        return;
    }
    // Runs before the loop so that pointers of fingers no longer reported go away, while those
    // ending in this pass are still found below.
    std::erase_if(pointers_, [&](const pointer& p) { return !in->find_touch(p.finger_id); });
    for (const touch& t : in->touches()) {
        vec2 point = in->to_window(t.position);
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const pointer& p) { return p.finger_id == t.finger_id; });
        // Ended and canceled pointers stay for their last frame (immediate mode reads them).
        switch (t.phase) {
            case touch_phase::began:
                // A finger id can come back for a new press. Left in place, the old pointer would
                // be found first and receive the new touch's moves.
                if (it != pointers_.end()) pointers_.erase(it);
                press(t.finger_id, point);
                break;
            case touch_phase::moved:
            case touch_phase::stationary:
                if (it != pointers_.end()) follow(*it, point, false);
                break;
            case touch_phase::ended:
                if (it != pointers_.end()) {
                    pointer p = *it;  // the click runs game code; work on a copy
                    follow(p, point, true);
                }
                break;
            // Without a follow there is no click, and the pressed look was already cleared at the
            // top.
            case touch_phase::canceled:
                break;
        }
    }
}

void ui_system::press(int finger_id, vec2 point) {
    pointer p{finger_id, {}, {}, false, false};
    // Tests the previous frame's rectangles, because immediate-mode controls note theirs only
    // after this pass has run.
    p.on_gui = std::any_of(gui_rects_last_.begin(), gui_rects_last_.end(), [&](const screen_rect& r) { return r.contains(point); });
    object* hit = p.on_gui ? nullptr : hit_at(point);
    p.on_canvas = hit != nullptr;
    // With no hit this yields an empty handler. The pointer is stored anyway, so a finger that
    // pressed elsewhere and slides onto a button does not press it.
    handler h = handler_for(hit);
    p.btn = h.btn;
    p.sld = h.sld;
    pointers_.push_back(p);
    // Works on the local p rather than the stored element, since moving a slider can run callbacks
    // from here.
    follow(p, point, false);  // a slider jumps to the finger; a button looks pressed
}

void ui_system::follow(const pointer& p, vec2 point, bool released) {
    if (slider* s = p.sld.get()) {
        // The finger need not stay over the slider: the position is clamped along its rectangle. A
        // slider switched off during the drag keeps the touch but ignores it.
        if (s->is_active_and_enabled())
            if (auto area = screen_rect_of(s->owner())) s->drag_to(*area, point);
        return;
    }
    button* b = p.btn.get();
    // Compares handlers, not hit elements, so moving from a button's image to a child that takes
    // touches still counts as being on the button.
    if (!b || handler_at(point).btn != b) return;  // slid off: no press look, no click
    if (released) b->click();
    else show_pressed(b);
}

void ui_system::show_pressed(button* b) {
    if (!b->interactable) return;
    b->set_pressed(true);
    pressed_buttons_.emplace_back(b);
}

ui_system::handler ui_system::handler_at(vec2 point) const { return handler_for(hit_at(point)); }

// The nearest button or slider at or above the hit element, within its canvas.
ui_system::handler ui_system::handler_for(object* hit) const {
    for (object* o = hit; o; o = o->parent()) {
        // Only enabled() is asked, so a button that is not interactable still absorbs the touch
        // instead of passing it to a handler further up.
        if (button* b = o->get<button>(); b && b->enabled()) return {b, nullptr};
        if (slider* s = o->get<slider>(); s && s->enabled()) return {nullptr, s};
        // Checked after the button and slider, so one on the canvas object itself still counts. A
        // nested canvas does not stop the walk.
        if (const canvas* c = o->get<canvas>(); c && root_canvas_of(*o) == c) break;
    }
    return {};
}

bool ui_system::finger_on_ui(int finger_id) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const pointer& p) { return p.finger_id == finger_id && (p.on_canvas || p.on_gui); });
}

// Immediate-mode controls see every touch, with where it was pressed.
void ui_system::update_gui_touches() {
    std::vector<gui_touch> next;
    if (input* in = the_input()) {
        for (const touch& t : in->touches()) {
            vec2 point = in->to_window(t.position);
            gui_touch g{t.finger_id, point, point, t.phase == touch_phase::ended, t.phase == touch_phase::canceled, false};
            auto before = std::find_if(gui_touches_.begin(), gui_touches_.end(), [&](const gui_touch& o) { return o.finger_id == t.finger_id; });
            // The start is carried over from the previous list, which is why the new one is built
            // apart in next. A reused finger id in its began phase starts afresh.
            if (t.phase != touch_phase::began && before != gui_touches_.end()) g.start = before->start;
            auto p = std::find_if(pointers_.begin(), pointers_.end(), [&](const pointer& o) { return o.finger_id == t.finger_id; });
            // Relies on route_touches having run earlier in the pass, as that creates the pointer
            // for a new press.
            g.on_canvas = p != pointers_.end() && p->on_canvas;
            next.push_back(g);
        }
    }
    gui_touches_ = std::move(next);
}

}  // namespace engine
