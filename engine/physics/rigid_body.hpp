#pragma once
// A rigid body: the simulated motion of its object. Its colliders (on the object and below it,
// triggers and meshes aside) make one body. A dynamic body moves its object each physics step;
// a kinematic one follows its object and pushes dynamic bodies out of its way. While the body is
// not registered (disabled, or no physics service) its settings and velocities are kept and
// take effect when it joins.

#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class physics_world;
namespace physics_detail { struct body_entry; }

enum class force_mode : std::uint8_t {
    force,           // newtons, spread over the next physics step
    acceleration,    // like force, whatever the mass
    impulse,         // newton-seconds, at once
    velocity_change  // at once, whatever the mass
};

// The push a blast gives a body at `body` (see rigid_body::add_explosion_force).
vec3 explosion_push(const vec3& body, float force, const vec3& position, float radius, float upwards_modifier);

class rigid_body : public behaviour_of<rigid_body> {
public:
    static constexpr const char* type_name = "rigid_body";

    rigid_body() = default;
    explicit rigid_body(float mass) { mass_ = mass > 0 ? mass : mass_; }
    rigid_body(const rigid_body& o);  // settings only: the copy builds its own body
    ~rigid_body() override;

    float mass() const { return mass_; }
    void set_mass(float m);
    bool use_gravity() const { return use_gravity_; }
    void set_use_gravity(bool on);
    bool is_kinematic() const { return kinematic_; }
    void set_is_kinematic(bool on);
    bool freeze_rotation() const { return freeze_rotation_; }
    void set_freeze_rotation(bool on);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angular_drag() const { return angular_drag_; }
    void set_angular_drag(float d);

    vec3 velocity() const;
    void set_velocity(const vec3& v);
    vec3 angular_velocity() const;  // radians per second
    // Spin is held to this many radians per second, so a small body kicked hard (a cartridge
    // case) tumbles instead of flying off. 0: no cap.
    float max_angular_velocity = 7.0f;
    void set_angular_velocity(const vec3& w);

    // Forces do nothing to a kinematic body.
    void add_force(const vec3& f, force_mode mode = force_mode::force);
    void add_torque(const vec3& t, force_mode mode = force_mode::force);
    // A blast at `position`: the push points away from the blast centre lowered by
    // `upwards_modifier` (so bodies are thrown up as well as out), is `force` at the centre and
    // falls off linearly to nothing at `radius` (radius 0: full force at any distance). Bodies
    // farther than `radius` are not pushed.
    void add_explosion_force(float force, const vec3& position, float radius, float upwards_modifier = 0,
                             force_mode mode = force_mode::impulse);

    bool is_sleeping() const;
    void sleep();
    void wake_up();
    bool registered() const { return entry_ != nullptr; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class physics_world;
    void apply_settings();

    float mass_ = 1.0f;
    bool use_gravity_ = true;
    bool kinematic_ = false;
    bool freeze_rotation_ = false;
    float drag_ = 0.0f;
    float angular_drag_ = 0.05f;
    vec3 velocity_{};          // kept while not registered
    vec3 angular_velocity_{};
    physics_world* physics_ = nullptr;
    physics_detail::body_entry* entry_ = nullptr;
};

}  // namespace engine
