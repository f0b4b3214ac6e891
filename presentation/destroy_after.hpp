#pragma once
// Removes its object `delay` seconds of game time after its first frame: the short life of a
// blood burst, a blast or a muzzle flash. The wait stretches with the time scale (kill-cam).

#include "engine/core/behaviour.hpp"

namespace game {

class destroy_after : public engine::behaviour_of<destroy_after> {
public:
    static constexpr const char* type_name = "destroy_after";

    float delay = 1.0f;  // seconds of game time

    destroy_after() = default;
    explicit destroy_after(float seconds) : delay(seconds) {}

    void start() override;
};

}  // namespace game
