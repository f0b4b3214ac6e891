#pragma once
// A yard for navigation tests: 40 m x 40 m of ground with a crate 4 m wide (x) and 12 m long
// (z) in the middle, so the straight line from x = -10 to x = +10 is blocked.

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/navigation.hpp"

namespace test {

inline engine::nav_geometry yard_geometry() {
    engine::nav_geometry g;
    g.add_ground({0, 0, 0}, {40, 40});
    g.add_box({0, 1, 0}, {2, 1, 6});
    return g;
}

inline bool inside_crate(const engine::vec3& p) { return std::fabs(p.x) < 2 && std::fabs(p.z) < 6; }

struct nav_yard : ::testing::Test {
    static constexpr float dt = 1.0f / 60;
    engine::world w{7};
    engine::navigation& nav = w.add_service<engine::navigation>(w);

    void SetUp() override {
        engine::log_control::clear();
        ASSERT_TRUE(nav.build("yard", yard_geometry()));
    }
    engine::nav_agent& spawn(const engine::vec3& at, const char* name = "soldier") {
        auto& o = w.create(name);
        o.set_position(at);
        return o.add<engine::nav_agent>();
    }
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / dt); i < n; ++i) w.step(dt);
    }
};

}  // namespace test
