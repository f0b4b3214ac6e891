/*
 * Joins the physics service when enabled and leaves it when disabled, destroyed or torn down.
 * `physics_` marks membership: on_enable() does nothing while it is set, and the leaving paths do
 * nothing while it is null.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

// `physics_` and `slot_` stay null, since the source's registration belongs to the source alone.
collider::collider(const collider& o) : behaviour(o), is_trigger(o.is_trigger) {}

// Still registered here only when the world is being torn down (removal unregisters first).
collider::~collider() {
    if (physics_) physics_->remove(*this, true);
}

void collider::on_enable() {
    if (physics_ || owner().is_template()) return;
    if (auto* pw = physics_world::of(*this)) pw->add(*this);
}

void collider::on_disable() {
    if (physics_) physics_->remove(*this, false);
}

void collider::on_destroy() {
    if (physics_) physics_->remove(*this, false);
}

aabb collider::bounds() const {
    if (physics_) return physics_->bounds_of(*this);
    vec3 p = has_owner() ? owner().position() : vec3{};
    return {p, p};
}

// Starts at the collider's own object and climbs, so the nearest body wins.
rigid_body* collider::attached_rigid_body() const {
    if (!has_owner()) return nullptr;
    for (const engine::object* o = &owner(); o; o = o->parent())
        if (auto* rb = o->get<rigid_body>()) return rb;
    return nullptr;
}

}  // namespace engine
