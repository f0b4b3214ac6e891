#pragma once
// What a piece of scenery is made of, as far as a bullet's strike shows it: metal throws
// sparks; everything else (earth, sand, concrete, wood) a puff of its own dust.

#include "engine/core/behaviour.hpp"

namespace game {

class impact_surface : public engine::behaviour_of<impact_surface> {
public:
    static constexpr const char* type_name = "impact_surface";

    bool metal = false;
};

}  // namespace game
