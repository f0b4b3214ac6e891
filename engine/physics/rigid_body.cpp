/*
 * Holds the settings and velocities of one simulated body and forwards them to Bullet while it is
 * registered. Enabling finds the physics service and joins it; disabling, destroying or freeing
 * the component leaves it. Setters store their value first and then have the service apply it,
 * while velocities, forces and sleep act on the Bullet body directly through entry_. Without an
 * entry, velocities are read from and written to the component's own fields.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

using physics_detail::from_bt;
using physics_detail::to_bt;

// physics_ and entry_ are left null on purpose: the copy joins through its own on_enable, and
// freeing it cannot unregister the original.
rigid_body::rigid_body(const rigid_body& o)
    : behaviour_of<rigid_body>(o),
      mass_(o.mass_),
      use_gravity_(o.use_gravity_),
      kinematic_(o.kinematic_),
      freeze_rotation_(o.freeze_rotation_),
      drag_(o.drag_),
      angular_drag_(o.angular_drag_),
      velocity_(o.velocity_),
      angular_velocity_(o.angular_velocity_) {
    max_angular_velocity = o.max_angular_velocity;
}

// Still registered here only when the world is being torn down.
rigid_body::~rigid_body() {
    if (physics_) physics_->remove(*this, true);
}

void rigid_body::on_enable() {
    // Enabling twice must not register twice, and a template's body stays out of the simulation.
    if (physics_ || owner().is_template()) return;
    if (auto* pw = physics_world::of(*this)) pw->add(*this);
}

void rigid_body::on_disable() {
    if (physics_) physics_->remove(*this, false);
}

void rigid_body::on_destroy() {
    if (physics_) physics_->remove(*this, false);
}

void rigid_body::apply_settings() {
    // The false says that the kinematic flag is unchanged; set_is_kinematic makes the same call
    // with true.
    if (physics_) physics_->body_settings_changed(*this, false);
}

void rigid_body::set_mass(float m) {
    // Written as a negated test so that NaN is refused along with zero and negatives; add_force
    // divides by mass_.
    if (!(m > 0)) {
        log("rigid_body on \"" + owner().name() + "\": mass " + std::to_string(m) + " refused, it must be above 0");
        return;
    }
    mass_ = m;
    apply_settings();
}

void rigid_body::set_use_gravity(bool on) {
    if (use_gravity_ == on) return;
    use_gravity_ = on;
    apply_settings();
}

void rigid_body::set_is_kinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    if (physics_) physics_->body_settings_changed(*this, true);
}

void rigid_body::set_freeze_rotation(bool on) {
    freeze_rotation_ = on;
    apply_settings();
}

void rigid_body::set_drag(float d) {
    drag_ = d < 0 ? 0 : d;
    apply_settings();
}

void rigid_body::set_angular_drag(float d) {
    angular_drag_ = d < 0 ? 0 : d;
    apply_settings();
}

vec3 rigid_body::velocity() const { return entry_ ? from_bt(entry_->bt->getLinearVelocity()) : velocity_; }

void rigid_body::set_velocity(const vec3& v) {
    velocity_ = v;
    if (!entry_) return;
    entry_->bt->setLinearVelocity(to_bt(v));
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect
    // on one.
    entry_->bt->activate(true);
}

vec3 rigid_body::angular_velocity() const {
    return entry_ ? from_bt(entry_->bt->getAngularVelocity()) : angular_velocity_;
}

void rigid_body::set_angular_velocity(const vec3& w) {
    // A frozen body stores and applies zero spin whatever is asked.
    angular_velocity_ = freeze_rotation_ ? vec3{} : w;
    if (!entry_) return;
    entry_->bt->setAngularVelocity(to_bt(angular_velocity_));
    entry_->bt->activate(true);
}

void rigid_body::add_force(const vec3& f, force_mode mode) {
    if (kinematic_) return;
    if (!entry_) {
        // Without a simulation only the sudden changes can take effect.
        if (mode == force_mode::impulse) velocity_ += f / mass_;
        else if (mode == force_mode::velocity_change) velocity_ += f;
        // force and acceleration need a step to act over, so here they are dropped, not saved up.
        // An impulse of 6 on mass 2 adds 3 to the stored velocity.
        return;
    }
    btRigidBody& b = *entry_->bt;
    switch (mode) {
        case force_mode::force: b.applyCentralForce(to_bt(f)); break;
        // Multiplying by the mass cancels Bullet's division by it: acceleration 2 on mass 4
        // becomes force 8 and speeds the body up by 2 again.
        case force_mode::acceleration: b.applyCentralForce(to_bt(f * mass_)); break;
        case force_mode::impulse: b.applyCentralImpulse(to_bt(f)); break;
        case force_mode::velocity_change: b.setLinearVelocity(b.getLinearVelocity() + to_bt(f)); break;
    }
    b.activate(true);
}

void rigid_body::add_torque(const vec3& t, force_mode mode) {
    if (kinematic_ || freeze_rotation_ || !entry_) return;
    btRigidBody& b = *entry_->bt;
    btVector3 bt = to_bt(t);
    switch (mode) {
        case force_mode::force: b.applyTorque(bt); break;
        // Inverting the inverse inertia tensor gives the inertia, so this torque produces the
        // angular acceleration asked for, however the mass is spread.
        case force_mode::acceleration: b.applyTorque(b.getInvInertiaTensorWorld().inverse() * bt); break;
        case force_mode::impulse: b.applyTorqueImpulse(bt); break;
        case force_mode::velocity_change: b.setAngularVelocity(b.getAngularVelocity() + bt); break;
    }
    b.activate(true);
}

// Strength uses the distance to the real blast position, while direction uses the lowered one.
// With force 100, radius 10 and modifier 4, a blast at the origin and a body at (3, 0, 0) give
// strength 70 and direction (0.6, 0.8, 0), so the push is (42, 56, 0).
vec3 explosion_push(const vec3& body, float force, const vec3& position, float radius, float upwards_modifier) {
    float d = distance(body, position);
    if (radius > 0 && d > radius) return {};
    float strength = radius > 0 ? force * (1.0f - d / radius) : force;
    vec3 from = position - vec3{0, upwards_modifier, 0};
    vec3 dir = normalize(body - from);
    if (dir == vec3{}) dir = vec3::up();  // a blast right at the body throws it up
    return dir * strength;
}

void rigid_body::add_explosion_force(float force, const vec3& position, float radius, float upwards_modifier,
                                     force_mode mode) {
    vec3 push = explosion_push(has_owner() ? owner().position() : vec3{}, force, position, radius, upwards_modifier);
    // A zero push is skipped because add_force would wake a sleeping body that the blast does not
    // reach.
    if (push != vec3{}) add_force(push, mode);
}

bool rigid_body::is_sleeping() const { return entry_ && entry_->bt->getActivationState() == ISLAND_SLEEPING; }

void rigid_body::sleep() {
    if (!entry_ || kinematic_) return;
    // Clearing both velocities first means the body starts from rest when it is woken.
    entry_->bt->setLinearVelocity(btVector3(0, 0, 0));
    entry_->bt->setAngularVelocity(btVector3(0, 0, 0));
    entry_->bt->setActivationState(ISLAND_SLEEPING);
}

void rigid_body::wake_up() {
    if (entry_) entry_->bt->activate(true);
}

}  // namespace engine
