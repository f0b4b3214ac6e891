#pragma once
// Turns its object steadily about an axis of its own, in game time: the rifle on show in the
// weapon selection.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace game {

class rotator : public engine::behaviour_of<rotator> {
public:
    static constexpr const char* type_name = "rotator";

    engine::vec3 axis = engine::vec3::up();  // in the object's own frame
    float degrees_per_second = 20.0f;

    void update() override;
};

}  // namespace game
