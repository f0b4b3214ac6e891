#pragma once
// Carries its object along its own forward axis at a steady speed in game time: the rifle's
// tracer streaking away from the muzzle.

#include "engine/core/behaviour.hpp"

namespace game {

class move_forward : public engine::behaviour_of<move_forward> {
public:
    static constexpr const char* type_name = "move_forward";

    float speed = 150.0f;  // units per second of game time

    move_forward() = default;
    explicit move_forward(float units_per_second) : speed(units_per_second) {}

    void update() override;
};

}  // namespace game
