#include "engine/time/clock.hpp"

#include <algorithm>

namespace engine {

int clock::begin_frame(float real_dt) {
    unscaled_delta_ = std::clamp(real_dt, 0.0f, max_frame_time);
    delta_ = unscaled_delta_ * scale_;
    real_time_ += unscaled_delta_;
    game_time_ += delta_;
    accumulator_ += delta_;
    int steps = 0;
    // A small tolerance so 0.02 s of accumulated float time counts as one full step.
    while (accumulator_ + 1e-7 >= fixed_step && steps < max_steps_per_frame) {
        accumulator_ -= fixed_step;
        ++steps;
    }
    if (steps == max_steps_per_frame) accumulator_ = std::min(accumulator_, double(fixed_step));
    return steps;
}

}  // namespace engine
