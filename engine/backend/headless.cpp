/*
 * Steps the world by a fixed frame time, counting frames until a limit or a quit request.
 */
#include "engine/backend/headless.hpp"

#include "engine/core/world.hpp"

namespace engine {

std::uint64_t headless_driver::run(const std::function<bool()>& stop) {
    std::uint64_t frames = 0;
    // Quit is checked before each step, so a request already pending gives a count of 0.
    while ((options_.max_frames == 0 || frames < options_.max_frames) && !world_.quit_requested()) {
        world_.step(options_.frame_time);
        ++frames;
        if (stop && stop()) break;
    }
    return frames;
}

std::uint64_t headless_driver::run_frames(std::uint64_t n) {
    std::uint64_t frames = 0;
    while (frames < n && !world_.quit_requested()) {
        world_.step(options_.frame_time);
        ++frames;
    }
    return frames;
}

}  // namespace engine
