#pragma once
// What the physics service tells behaviours: a collision that began (on_collision_enter), a
// ray's nearest hit, and the layer bits that masks are made of.

#include <cstdint>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class collider;
class object;

// Masks are sets of layer bits: bit n lets layer n through.
constexpr std::uint32_t layer_bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline constexpr std::uint32_t all_layers = 0xffffffffu;
constexpr std::uint32_t all_layers_except(int layer) { return all_layers & ~layer_bit(layer); }

// A contact that began this physics step, as seen by one of the two objects.
struct collision {
    handle other;                               // the other object (test its tag)
    engine::collider* other_collider = nullptr;  // the other object's collider that touched
    vec3 point{};                               // contact point in the world
    vec3 normal{};                              // points from the other object toward this one
    vec3 relative_velocity{};                   // this one's velocity minus the other's, before impact

    object* other_object() const { return other.get(); }
};

// The nearest collider a ray met.
struct raycast_hit {
    engine::collider* collider = nullptr;
    handle object;  // the object that carries the collider
    vec3 point{};
    vec3 normal{};
    float distance = 0;
};

}  // namespace engine
