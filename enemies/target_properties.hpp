#pragma once
// What kind of cover a firing position is: behind a pillar the soldier waits, steps out to the
// spot beside it and fires standing; behind low cover (a blocker) it crouches and rises to fire.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class target_properties : public engine::behaviour_of<target_properties> {
public:
    static constexpr const char* type_name = "target_properties";

    engine::handle pillar_new_destination;  // pillars: where the soldier steps out to fire
    bool is_pillar = false;
    bool is_blocker = false;

    engine::handle get_pillar_new_destination() const { return pillar_new_destination; }
};

}  // namespace game
