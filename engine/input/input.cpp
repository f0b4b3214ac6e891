/*
 * Collects raw input as it arrives and replays it once per frame into a picture that stays fixed
 * until the next one. The inject functions convert positions and append to queue_, while wheel and
 * text gather in pending fields. begin_frame drops finished touches, applies the queue in order,
 * puts back events that must wait, and lets settle_phases work out movement and phases.
 * Throughout, previous_positions_ must keep the same order and length as touches_, because the two
 * are matched by index.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
// Two taps count as a double tap when the second begins this soon and this close to the first.
constexpr double multi_tap_seconds = 0.5;
constexpr float multi_tap_pixels = 40.0f;

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

input::input(world& w) : world_(w) {}

const touch& input::get_touch(int index) const {
    // Static, so the returned reference stays valid after the call.
    static const touch none{-1, touch_phase::ended, {}, {}, 0, 0};
    if (index < 0 || index >= touch_count()) {
        log("touch " + std::to_string(index) + " asked for, but " + std::to_string(touch_count()) + " touches are down");
        return none;
    }
    return touches_[static_cast<std::size_t>(index)];
}

const touch* input::find_touch(int finger_id) const {
    // A touch that ended this frame is still found. The pointer leads into touches_, so it must
    // not be kept past the next begin_frame.
    for (const auto& t : touches_)
        if (t.finger_id == finger_id) return &t;
    return nullptr;
}

// ---- raw events -----------------------------------------------------------------------------

void input::inject_touch_down(int finger_id, vec2 window_px) { queue_.push_back({event_kind::down, finger_id, from_window(window_px)}); }
// Positions are flipped on arrival using the current screen height: window y 100 on a 720-pixel
// screen is stored as 620. A later size change does not convert events already queued.
void input::inject_touch_move(int finger_id, vec2 window_px) { queue_.push_back({event_kind::move, finger_id, from_window(window_px)}); }
void input::inject_touch_up(int finger_id, vec2 window_px) { queue_.push_back({event_kind::up, finger_id, from_window(window_px)}); }
void input::inject_touch_cancel(int finger_id) { queue_.push_back({event_kind::cancel, finger_id, {}}); }

void input::inject_key(key k, bool down) {
    // index() maps out-of-range values to 0, the slot of key::none, so the second test keeps them
    // out of the key arrays.
    if (k == key::none || index(k) == 0) return;
    queue_.push_back({down ? event_kind::key_down : event_kind::key_up, static_cast<int>(index(k)), {}});
}

// Adds up, so several wheel events between two frames are reported as one sum.
void input::inject_wheel(float delta) { wheel_pending_ += delta; }
void input::inject_text(std::string_view utf8) { typed_pending_ += utf8; }

void input::set_screen_size(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("screen size " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    screen_w_ = width;
    screen_h_ = height;
}

void input::inject_mouse_button(bool down, vec2 window_px) {
    // mouse_down_ follows events as they arrive, not as frames replay them, so motion is judged by
    // the button's state at that moment.
    if (down == mouse_down_) return;
    mouse_down_ = down;
    if (down) inject_touch_down(mouse_finger_id, window_px);
    else inject_touch_up(mouse_finger_id, window_px);
}

void input::inject_mouse_motion(vec2 window_px) {
    if (mouse_down_) inject_touch_move(mouse_finger_id, window_px);
}

// ---- the frame snapshot ---------------------------------------------------------------------

void input::begin_frame() {
    // Must come before the positions are recorded, or the indexes would no longer match. It also
    // frees the finger id for a new press.
    drop_finished_touches();
    previous_positions_.clear();
    for (const auto& t : touches_) previous_positions_.push_back(t.position);
    pressed_.fill(false);
    released_.fill(false);

    // A subject (finger or key) gets one edge per frame; its later events wait, in order.
    std::vector<int> edged_fingers, edged_keys, blocked_fingers, blocked_keys;
    // Take down, move, up, down queued for one finger. The first frame applies down and move and
    // defers the rest, the second applies up, and the third applies the last down.
    std::vector<raw_event> deferred;
    for (const raw_event& e : queue_) {
        bool is_key = e.kind == event_kind::key_down || e.kind == event_kind::key_up;
        auto& blocked = is_key ? blocked_keys : blocked_fingers;
        auto& edged = is_key ? edged_keys : edged_fingers;
        bool is_edge = e.kind != event_kind::move;
        // Once one event of a subject is deferred, all its later ones are too, even moves, or they
        // would overtake it. Fingers and keys have separate lists because a finger id can equal a
        // key index.
        if (contains(blocked, e.subject) || (is_edge && contains(edged, e.subject))) {
            if (!contains(blocked, e.subject)) blocked.push_back(e.subject);
            deferred.push_back(e);
            continue;
        }
        if (is_key) apply_key_event(e, edged_keys);
        else apply_touch_event(e, edged_fingers);
    }
    queue_ = std::move(deferred);
    settle_phases(edged_fingers);
    wheel_ = wheel_pending_;
    wheel_pending_ = 0;
    typed_ = std::move(typed_pending_);
    typed_pending_.clear();
}

void input::drop_finished_touches() {
    std::erase_if(touches_, [](const touch& t) { return !t.is_down(); });
}

void input::apply_touch_event(const raw_event& e, std::vector<int>& edged) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const touch& t) { return t.finger_id == e.subject; });
    bool live = it != touches_.end() && it->is_down();
    switch (e.kind) {
        case event_kind::down:
            if (live) { it->position = e.pos; return; }  // a repeated press reads as a move
            if (it != touches_.end()) return;              // ended this frame: cannot happen (blocked)
            // Taps are timed on the real clock, read when the frame handles the press rather than
            // when it was injected.
            touches_.push_back({e.subject, touch_phase::began, e.pos, {}, 0, next_tap_count(e.pos, world_.time().real_time_precise())});
            // Keeps the two vectors parallel for the new touch.
            previous_positions_.push_back(e.pos);
            edged.push_back(e.subject);
            return;
        case event_kind::move:
            if (live) it->position = e.pos;
            return;
        case event_kind::up:
        case event_kind::cancel:
            // A release for a finger that is not down changes nothing and does not use up the
            // finger's edge for this frame.
            if (!live) return;
            // A cancel carries no position, so the touch keeps its last one.
            if (e.kind == event_kind::up) it->position = e.pos;
            it->phase = e.kind == event_kind::up ? touch_phase::ended : touch_phase::canceled;
            edged.push_back(e.subject);
            return;
        default:
            return;
    }
}

void input::apply_key_event(const raw_event& e, std::vector<int>& edged_keys) {
    auto i = static_cast<std::size_t>(e.subject);
    bool down = e.kind == event_kind::key_down;
    // An unchanged state is not recorded as an edge, so a real change later in the same queue is
    // still applied this frame.
    if (held_[i] == down) return;  // auto-repeat, or a release we never saw pressed
    held_[i] = down;
    (down ? pressed_ : released_)[i] = true;
    edged_keys.push_back(e.subject);
}

void input::settle_phases(const std::vector<int>& edged) {
    float dt = world_.time().unscaled_delta_time();
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        touch& t = touches_[i];
        t.delta_time = dt;
        // A new touch reports no movement even if it moved within its first frame. A released one
        // does report its last stretch: from (100, 200) to a release at (110, 200) gives (10, 0).
        t.delta_position = t.phase == touch_phase::began && contains(edged, t.finger_id)
                               ? vec2{}
                               : t.position - previous_positions_[i];
        // Fingers with an edge keep began, ended or canceled for this frame. Others become moved
        // or stationary, including those that began in the previous frame.
        if (contains(edged, t.finger_id)) continue;
        t.phase = t.delta_position == vec2{} ? touch_phase::stationary : touch_phase::moved;
    }
}

int input::next_tap_count(vec2 pos, double now) {
    vec2 d = pos - last_tap_.pos;
    bool near = std::sqrt(d.x * d.x + d.y * d.y) <= multi_tap_pixels;
    // Each press is compared with the one just before it, whichever finger made it. Presses on one
    // spot at 10.0, 10.4 and 10.8 s count 1, 2 and 3, and another at 11.5 s starts again at 1.
    last_tap_.count = (near && now - last_tap_.time <= multi_tap_seconds) ? last_tap_.count + 1 : 1;
    last_tap_.pos = pos;
    last_tap_.time = now;
    return last_tap_.count;
}

}  // namespace engine
