/*
 * Tracks one clip's playhead, weight and fade. Each advance first moves the fade, then the
 * playhead, and then brings the playhead back into range by the wrap mode. A fade that reaches 0
 * stops the state, and stopping clears time, weight and fade together.
 */
#include "engine/anim/animation_state.hpp"

#include <cmath>

namespace engine {
namespace {

// x wrapped into [0, period).
float wrap_into(float x, float period) {
    // fmod keeps the sign of x: -0.25 with period 1 gives -0.25, which becomes 0.75.
    float r = std::fmod(x, period);
    return r < 0 ? r + period : r;
}

}  // namespace

animation_state::animation_state(std::string name, anim_clip_ptr clip)
    : wrap(clip->wrap), name_(std::move(name)), clip_(std::move(clip)) {}

float animation_state::time() const {
    float len = length();
    // raw_ runs over a there-and-back period of 2 * len: with length 2, a raw_ of 3 reads as 1.
    if (wrap == wrap_mode::ping_pong && raw_ > len) return 2 * len - raw_;
    return raw_;
}

void animation_state::set_time(float seconds) {
    if (!std::isfinite(seconds)) return;
    raw_ = seconds;
    ended_ = false;
    advance(0);  // brings the value inside the clip by the wrap mode
}

float animation_state::normalized_time() const {
    float len = length();
    return len > 0 ? time() / len : 1.0f;
}

void animation_state::set_weight(float w) {
    // Negative and non-finite weights become 0.
    weight_ = std::isfinite(w) ? (w < 0 ? 0 : w) : 0;
    target_weight_ = weight_;
    fade_rate_ = 0;
}

void animation_state::start() {
    playing_ = true;
    ended_ = false;
}

void animation_state::stop() {
    playing_ = false;
    ended_ = false;
    raw_ = 0;
    weight_ = target_weight_ = 0;
    fade_rate_ = 0;
}

void animation_state::fade_to(float target, float seconds) {
    target_weight_ = target;
    if (seconds <= 0 || weight_ == target) {
        set_weight(target);
        if (target <= 0) stop();
        return;
    }
    // Going from weight 0.25 to 1 in 0.3 seconds gives a rate of 2.5 per second.
    fade_rate_ = std::fabs(target - weight_) / seconds;
}

void animation_state::advance_fade(float dt) {
    if (fade_rate_ <= 0) return;
    float step = fade_rate_ * dt;
    // Lands exactly on the target instead of stepping past it.
    if (std::fabs(target_weight_ - weight_) <= step) {
        set_weight(target_weight_);
        if (weight_ <= 0) stop();
        return;
    }
    weight_ += weight_ < target_weight_ ? step : -step;
}

void animation_state::advance(float dt) {
    // With dt 0 the end is held on, so a frozen game does not rewind the clip.
    if (ended_ && dt > 0) {  // held at its end for one frame so readers saw it finish
        stop();
        return;
    }
    if (playing_) advance_fade(dt);
    // playing_ is tested again because the fade may just have stopped and rewound the state.
    if (playing_) raw_ += dt * speed;
    float len = length();
    switch (wrap) {
        case wrap_mode::once:
            if (raw_ >= len || raw_ < 0) {
                // At length 2, a playhead of 2.1 is set to 2 and marked ended; the next advance
                // with time rewinds it. Backward play ends at 0 in the same way.
                raw_ = raw_ < 0 ? 0 : len;
                ended_ = playing_;
            }
            break;
        case wrap_mode::clamp_forever:
            raw_ = raw_ < 0 ? 0 : (raw_ > len ? len : raw_);
            break;
        case wrap_mode::loop:
            raw_ = len > 0 ? wrap_into(raw_, len) : 0;
            break;
        case wrap_mode::ping_pong:
            raw_ = len > 0 ? wrap_into(raw_, 2 * len) : 0;
            break;
    }
}

}  // namespace engine
