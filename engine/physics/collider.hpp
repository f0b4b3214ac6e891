#pragma once
// Colliders: the shapes the physics service knows objects by. A collider joins the service when
// it is enabled on an active scene object (never on a template) and leaves it when disabled or
// removed. It follows its object's position, rotation and scale. A collider on a rigid body's
// object, or below it, becomes part of that body; the others stand still unless their object
// moves (then they move with it).

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class physics_world;
class rigid_body;
namespace physics_detail { struct collider_slot; }

// An axis-aligned box in the world.
struct aabb {
    vec3 min{};
    vec3 max{};
    vec3 center() const { return (min + max) * 0.5f; }
    vec3 size() const { return max - min; }
    bool contains(const vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }
};

// The shape a collider asks for, in its object's local space (before scale).
struct collider_shape {
    enum class kind : std::uint8_t { box, sphere, capsule, cylinder, mesh };
    kind type = kind::box;
    vec3 center{};
    vec3 size{1, 1, 1};   // box: full size
    float radius = 0.5f;  // sphere, capsule, cylinder
    float height = 2.0f;  // capsule: end to end, caps included; cylinder: end to end
    int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
    std::uint64_t mesh_id = 0;  // mesh: which triangle set (a new one for every change)
    bool operator==(const collider_shape&) const = default;
};

class collider : public behaviour {
public:
    collider() = default;
    collider(const collider& o);  // settings only: the copy registers on its own
    ~collider() override;

    bool is_trigger = false;  // reports overlaps as trigger contacts and blocks nothing

    engine::object& object() const { return owner(); }
    // Where the collider lies in the world now (its object's place when not registered).
    aabb bounds() const;
    // The rigid body it is part of, if any.
    rigid_body* attached_rigid_body() const;
    bool registered() const { return slot_ != nullptr; }

    virtual collider_shape shape() const = 0;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class physics_world;
    physics_world* physics_ = nullptr;               // set while registered
    physics_detail::collider_slot* slot_ = nullptr;  // the service's record of it
};

// Base for the concrete colliders: copying, the type name and the message table, as
// behaviour_of gives other behaviours (colliders need no per-frame hooks).
template <class T>
class collider_of : public collider {
public:
    collider_of() {
        if (!std::is_same_v<decltype(&T::on_collision_enter), void (behaviour::*)(const collision&)>) set_hooks(hook_collision);
    }
    collider_of(const collider_of& o) : collider(o) {}

    std::string_view type_name() const override { return T::type_name; }
    std::unique_ptr<behaviour> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
