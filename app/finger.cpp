/*
 * Feeds touches into the input service, so that gestures pass through the same handling as real
 * ones. tap and drag run frames themselves and return when the gesture is over; hold_and_move and
 * lift leave the frames to the caller. Taps and aiming use different finger numbers, so a button
 * can be tapped while the aim is held.
 */
#include "app/finger.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

// Window pixels (top-left origin) from touch pixels (bottom-left origin).
engine::vec2 to_window(const engine::input& in, engine::vec2 p) { return in.to_window(p); }

}  // namespace

// A frame runs after each half, so the press and the release are seen in separate frames.
bool finger::tap(const engine::object& o) {
    auto* ui = world_.service<engine::ui_system>();
    auto* in = world_.service<engine::input>();
    if (!ui || !in) return false;
    auto rect = ui->screen_rect_of(o);
    if (!rect) return false;
    engine::vec2 centre{rect->x + rect->w / 2, rect->y + rect->h / 2};  // window pixels
    in->inject_touch_down(button_finger, centre);
    run_frame_();
    in->inject_touch_up(button_finger, centre);
    run_frame_();
    return true;
}

// A 1280 by 720 screen gives (640, 446.4).
engine::vec2 finger::view_point() const {
    auto* in = world_.service<engine::input>();
    float w = in ? float(in->screen_width()) : 1280.0f, h = in ? float(in->screen_height()) : 720.0f;
    return {w * 0.5f, h * 0.62f};  // touch pixels: above the centre, away from the buttons
}

void finger::drag(float dx, float dy, float step) {
    auto* in = world_.service<engine::input>();
    if (!in) return;
    // Written as !(step > 0) to refuse a nan as well as zero, which would divide by zero below.
    if (!std::isfinite(dx) || !std::isfinite(dy) || !(step > 0)) {
        engine::log("finger: a drag by (" + std::to_string(dx) + ", " + std::to_string(dy) + ") pixels cannot be made");
        return;
    }
    engine::vec2 at = view_point();
    in->inject_touch_down(aim_finger, to_window(*in, at));
    run_frame_();
    // A very long drag moves in longer steps rather than for ever.
    const float wanted = std::ceil(std::max(std::fabs(dx), std::fabs(dy)) / step);
    // A drag of 100 by 0 with step 24 takes 5 moves of 20 pixels. The cap is compared as a float
    // because converting a huge float to int is undefined.
    const int steps = wanted >= static_cast<float>(most_drag_steps) ? most_drag_steps : std::max(1, static_cast<int>(wanted));
    for (int i = 0; i < steps; ++i) {
        at = at + engine::vec2{dx / steps, dy / steps};
        in->inject_touch_move(aim_finger, to_window(*in, at));
        run_frame_();
    }
    in->inject_touch_up(aim_finger, to_window(*in, at));
    run_frame_();
}

void finger::hold_and_move(float dx, float dy) {
    auto* in = world_.service<engine::input>();
    if (!in) return;
    // The first call only puts the finger down, ignoring dx and dy; movement starts with the next
    // one.
    if (!holding_) {
        held_at_ = view_point();
        in->inject_touch_down(aim_finger, to_window(*in, held_at_));
        holding_ = true;
        return;
    }
    held_at_ = held_at_ + engine::vec2{dx, dy};
    in->inject_touch_move(aim_finger, to_window(*in, held_at_));
}

void finger::lift() {
    auto* in = world_.service<engine::input>();
    if (!in || !holding_) return;
    in->inject_touch_up(aim_finger, to_window(*in, held_at_));
    holding_ = false;
}

}  // namespace app
