/*
 * Wraps the few physics calls the rifle needs, so that a world without a physics service counts as
 * a miss and an object without a rigid body is passed over.
 */
#include "rifle/rifle_physics.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace game::rifle_physics {

bool cast_shot(engine::world& w, const engine::ray& r, float max_distance, int ignored_layer, shot_hit& out) {
    engine::physics_world* physics = w.service<engine::physics_world>();
    if (!physics) return false;
    engine::raycast_hit hit;
    // The mask leaves out one layer, so the ray passes through objects on it. On a miss `out`
    // keeps its old contents, so callers must test the result before reading it.
    if (!physics->raycast(r.origin, r.direction, max_distance, engine::all_layers_except(ignored_layer), hit))
        return false;
    out.object = hit.object;
    out.point = hit.point;
    return true;
}

void push(engine::object& o, const engine::vec3& force, const engine::vec3& torque) {
    engine::rigid_body* body = o.get<engine::rigid_body>();
    if (!body) return;
    body->add_force(force);
    body->add_torque(torque);
}

void freeze_rotation(engine::object& o) {
    if (engine::rigid_body* body = o.get<engine::rigid_body>()) body->set_freeze_rotation(true);
}

}  // namespace game::rifle_physics
