#pragma once
// The headless frame loop: no window, silent audio, a fixed real frame time, so a run with a
// given seed repeats exactly.

#include <cstdint>
#include <functional>

namespace engine {

class world;

struct headless_options {
    float frame_time = 1.0f / 60.0f;  // seconds of real time per frame
    std::uint64_t max_frames = 0;     // 0: until the game asks to quit
};

class headless_driver {
public:
    headless_driver(world& w, headless_options options) : world_(w), options_(options) {}
    // Runs frames until the limit, a quit request or `stop` returning true; returns the count.
    std::uint64_t run(const std::function<bool()>& stop = {});
    // Runs exactly `n` frames (or fewer on a quit request).
    std::uint64_t run_frames(std::uint64_t n);

private:
    world& world_;
    headless_options options_;
};

}  // namespace engine
