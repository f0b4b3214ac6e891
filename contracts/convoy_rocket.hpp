#pragma once
// A rocket a soldier fires at a convoy truck: it flies straight to the truck's point at its
// speed and, arriving, leaves its blast there and strikes the convoy.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class convoy_rocket : public engine::behaviour_of<convoy_rocket> {
public:
    static constexpr const char* type_name = "convoy_rocket";

    engine::vec3 target{};
    engine::handle convoy;  // the convoy_controller's object
    engine::handle blast;   // template
    float damage = 6;
    float speed = 60;

    void update() override;
};

}  // namespace game
