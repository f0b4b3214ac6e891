#pragma once
// The physics service: a Bullet world of every registered collider and rigid body, gravity
// 9.81 m/s² down. Each physics step it moves colliders to where their objects are, runs one
// simulation step of the fixed length, moves dynamic bodies' objects, then tells both objects
// of every contact that began (and of triggers left). Contacts are collected after the step and
// delivered from here, never from inside the library.
//
// Queries see colliders where their objects are. The first sync of each frame (its first query
// or its physics step) looks at every collider; later ones in the same frame look again at the
// ones that move: bodies, triggers and whatever has been moved before, and queries in a row with
// nothing moved between them sync once. Scenery that never moved and is moved after the frame's
// first sync is seen from the next frame on, or at once after sync_transforms().

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"

namespace engine {

class world;
class collider;
class rigid_body;
namespace physics_detail { struct state; }

class physics_world : public service {
public:
    explicit physics_world(world& w);
    // The service of the component's world; a log line naming the component when there is none.
    static physics_world* of(const behaviour& component);
    physics_world(const physics_world&) = delete;
    physics_world& operator=(const physics_world&) = delete;
    ~physics_world() override;

    vec3 gravity() const;
    void set_gravity(const vec3& g);

    // Whether colliders on layers a and b touch each other (all pairs do at first).
    void set_layer_collision(int a, int b, bool collide);
    bool layer_collision(int a, int b) const;

    // Nearest hit along the ray within max_distance on the layers in `mask`. Triggers count
    // only with hit_triggers. A zero direction hits nothing.
    bool raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t mask,
                 raycast_hit& out, bool hit_triggers = false);
    // Every hit along the ray, nearest first (one per collider).
    std::vector<raycast_hit> raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                         std::uint32_t mask = all_layers, bool hit_triggers = false);
    // Whether the segment from `from` to `to` meets this one collider (a trigger too) where its
    // object stands now: a test of a single shape, for a fast mover that a physics step could
    // carry past a thin target. A segment that starts inside crosses no surface on the way in and
    // does not meet it; an unregistered collider meets nothing.
    bool segment_meets(const collider& c, const vec3& from, const vec3& to) const;
    // Ray casts so far (raycast and raycast_all), for benchmarks and tests that bound them.
    std::uint64_t rays_cast() const;
    // Colliders that overlap the sphere, each once, triggers included unless hit_triggers is off.
    std::vector<collider*> overlap_sphere(const vec3& center, float radius, std::uint32_t mask = all_layers,
                                          bool hit_triggers = true);

    // Moves every collider to its object now.
    void sync_transforms();
    std::size_t collider_count() const;
    std::size_t body_count() const;  // rigid bodies registered

    void physics_step(float dt) override;

private:
    friend class collider;
    friend class rigid_body;

    // Teardown: the component is being freed with its world, so its objects may be gone.
    void add(collider& c);
    void remove(collider& c, bool teardown);
    void add(rigid_body& rb);
    void remove(rigid_body& rb, bool teardown);
    void body_settings_changed(rigid_body& rb, bool kinematic_changed);
    aabb bounds_of(const collider& c) const;
    void sync_for_query();
    // Moves colliders to their objects: all of them when `everything` or in the frame's first
    // sync, else those that move or have moved; `step_dt` > 0 also measures velocities.
    void sync(float step_dt, bool everything);
    void deliver_contacts();

    world& w_;
    std::unique_ptr<physics_detail::state> s_;
};

}  // namespace engine
