#pragma once
// The player's character controller. The game never moves the player, so the controller
// stands still: its velocity is always zero.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class character_controller : public behaviour_of<character_controller> {
public:
    static constexpr const char* type_name = "character_controller";

    float radius = 0.5f;
    float height = 2.0f;
    vec3 center{};

    vec3 velocity() const { return vec3::zero(); }
    bool is_grounded() const { return true; }
};

}  // namespace engine
