#pragma once
// Game time, frame time, unscaled frame time, the time scale, the frame count and the fixed
// physics step. Frame time = real frame time (capped) x time scale.

#include <cstdint>

namespace engine {

class clock {
public:
    static constexpr float fixed_step = 0.02f;       // seconds of game time per physics step
    static constexpr float max_frame_time = 1.0f / 3.0f;  // real frame time is capped here
    static constexpr int max_steps_per_frame = 8;

    float time() const { return static_cast<float>(game_time_); }  // game time, seconds
    double time_precise() const { return game_time_; }
    float real_time() const { return static_cast<float>(real_time_); }
    double real_time_precise() const { return real_time_; }
    // During a physics step this is the fixed step, as per-step code expects.
    float delta_time() const { return in_fixed_step_ ? fixed_step : delta_; }
    float unscaled_delta_time() const { return unscaled_delta_; }
    float fixed_delta_time() const { return fixed_step; }
    float time_scale() const { return scale_; }
    void set_time_scale(float s) { scale_ = s < 0 ? 0 : s; }
    std::uint64_t frame_count() const { return frames_; }
    bool in_fixed_step() const { return in_fixed_step_; }

    // Called by the world once a frame; returns the number of physics steps due.
    int begin_frame(float real_dt);
    void begin_fixed_step() { in_fixed_step_ = true; }
    void end_fixed_step() { in_fixed_step_ = false; }
    void end_frame() { ++frames_; }

private:
    double game_time_ = 0;
    double real_time_ = 0;
    double accumulator_ = 0;
    float delta_ = 0;
    float unscaled_delta_ = 0;
    float scale_ = 1;
    std::uint64_t frames_ = 0;
    bool in_fixed_step_ = false;
};

}  // namespace engine
