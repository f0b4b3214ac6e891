#pragma once
// A world with the animation service and frames of a quarter second, so clip times land on
// exact binary fractions.
#include <gtest/gtest.h>

#include "engine/anim/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace anim_test {

inline constexpr float frame = 0.25f;

class anim_world : public ::testing::Test {
protected:
    anim_world() { engine::log_control::clear(); }

    engine::world w{3};
    engine::animation_system& system = w.add_service<engine::animation_system>(w);

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(frame);
    }
};

}  // namespace anim_test
