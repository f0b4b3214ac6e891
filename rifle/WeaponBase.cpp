/*
 * Measures how directly one object faces another and gathers the homing candidates by tag.
 */
#include "rifle/WeaponBase.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

float WeaponBase::facing(const engine::object& from, const engine::object& to) {
    engine::vec3 d = to.position() - from.position();
    float len = engine::length(d);
    // Coincident positions count as straight ahead, which avoids dividing by zero.
    return len < 1e-5f ? 1.0f : engine::dot(from.forward(), d / len);
}

std::vector<engine::handle> WeaponBase::targets(const engine::world& w) const {
    std::vector<engine::handle> all;
    for (engine::name_id t : TargetTag)
        for (const engine::handle& h : w.find_all_with_tag(t)) all.push_back(h);
    return all;
}

}  // namespace game
