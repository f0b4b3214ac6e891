#pragma once
// The rifle's few uses of physics, in one place: the shot's ray, the push of an ejected case and
// the frozen rotation of the view's body.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace engine {
class world;
class object;
}  // namespace engine

namespace game::rifle_physics {

struct shot_hit {
    engine::handle object;  // the object that owns the collider hit
    engine::vec3 point{};
};

// Nearest hit along `r` within `max_distance`, against every layer except `ignored_layer`.
bool cast_shot(engine::world& w, const engine::ray& r, float max_distance, int ignored_layer, shot_hit& out);
// Pushes the object's rigid body, if it has one.
void push(engine::object& o, const engine::vec3& force, const engine::vec3& torque);
// Keeps the object's rigid body, if it has one, from turning.
void freeze_rotation(engine::object& o);

}  // namespace game::rifle_physics
