#pragma once
// One finger on the screen as the game sees it during a frame.
//
// Positions are screen pixels with the origin at the BOTTOM-LEFT corner, x to the right and
// y upward, so dragging a finger up gives a positive delta y (what the aim code expects).
// Backends report window pixels (top-left origin, y down); the input service flips them.

#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

enum class touch_phase : std::uint8_t { began, moved, stationary, ended, canceled };

struct touch {
    int finger_id = 0;
    touch_phase phase = touch_phase::began;
    vec2 position{};        // this frame, bottom-left origin
    vec2 delta_position{};  // since the previous frame (zero in the began phase)
    float delta_time = 0;   // real seconds since the previous frame
    int tap_count = 1;      // quick taps in the same place count up

    bool is_down() const { return phase != touch_phase::ended && phase != touch_phase::canceled; }
};

}  // namespace engine
