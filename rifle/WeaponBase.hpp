#pragma once
// The settings a launcher and its homing missiles share: who fired, what is homed on, and
// which tags count as targets.

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "mission/vocabulary.hpp"

namespace engine {
class object;
class world;
}

namespace game {

struct WeaponBase {
    engine::handle Owner;   // defaults to the launcher's root object
    engine::handle Target;  // the object homed on
    std::vector<engine::name_id> TargetTag{tag::Enemy.id()};
    bool RigidbodyProjectile = false;  // projectiles inherit the owner's velocity
    engine::vec3 TorqueSpeedAxis{};    // degrees per second
    engine::handle TorqueObject;

    // The dot product of `from`'s forward and the unit direction to `to`.
    static float facing(const engine::object& from, const engine::object& to);
    // Every active object carrying one of `TargetTag`, as found now.
    std::vector<engine::handle> targets(const engine::world& w) const;
};

}  // namespace game
