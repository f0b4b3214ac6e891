// A drag through the real touch path runs one frame a step: a huge one is capped, one that is
// not finite is refused with a log line, and neither converts a float past what an int holds.
#include <gtest/gtest.h>

#include <limits>

#include "app/finger.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

struct drag_case {
    const char* what;
    float dx, dy;
    int frames;  // touch down, the steps, touch up
    bool logged;
};

TEST(finger, drags_take_bounded_frames_and_impossible_ones_are_refused) {
    const float inf = std::numeric_limits<float>::infinity();
    const drag_case cases[] = {
        {"short", 48, 0, 2 + 2, false},
        {"diagonal", -30, 100, 2 + 5, false},
        {"huge", 1e12f, 0, 2 + app::finger::most_drag_steps, false},
        {"huge upward", 0, -6e10f, 2 + app::finger::most_drag_steps, false},
        {"infinite", inf, 0, 0, true},
        {"not a number", 0, std::numeric_limits<float>::quiet_NaN(), 0, true},
    };
    for (const drag_case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::world w(1);
        engine::add_standard_services(w, {});
        int frames = 0;
        app::finger f(w, [&] {
            ++frames;
            w.step(1.0f / 60);
        });
        engine::log_control::clear();
        f.drag(c.dx, c.dy);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(engine::log_control::contains("cannot be made"), c.logged);
    }
}

}  // namespace
