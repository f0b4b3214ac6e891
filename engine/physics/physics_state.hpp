#pragma once
// Private to the physics service: the Bullet world and the records that tie colliders and rigid
// bodies to Bullet objects. Only engine/physics .cpp files include this.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine::physics_detail {

inline btVector3 to_bt(const vec3& v) { return {v.x, v.y, v.z}; }
inline vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(const quat& q) { return {q.x, q.y, q.z, q.w}; }
inline quat from_bt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform to_bt(const vec3& p, const quat& r) { return btTransform(to_bt(r), to_bt(p)); }

struct body_entry;

// The Bullet side of one shape, built from a collider's description and its object's scale.
struct built_shape {
    std::unique_ptr<btCollisionShape> shape;            // what Bullet collides with
    std::unique_ptr<btTriangleMesh> triangles;          // meshes: the triangle store
    std::unique_ptr<btBvhTriangleMeshShape> mesh_base;  // meshes: unscaled tree under `shape`
    btTransform offset = btTransform::getIdentity();    // the shape's centre in its object's frame
};

// One registered collider.
struct collider_slot {
    collider* col = nullptr;
    std::uint32_t id = 0;  // new for every registration, so old contacts never match a new one
    body_entry* entry = nullptr;
    collider_shape shape;  // as built
    vec3 scale{1, 1, 1};   // the object's scale as built
    bool trigger = false;  // as built
    built_shape built;
    btTransform child_pose = btTransform::getIdentity();  // in a body: object pose in the body's frame
};

enum class entry_kind : std::uint8_t {
    fixed,    // one solid collider without a body: moves only when its object is moved
    trigger,  // one trigger collider: follows its object and touches everything
    body      // a rigid body with its solid colliders
};

// One Bullet object.
struct body_entry {
    entry_kind kind = entry_kind::fixed;
    std::unique_ptr<btRigidBody> bt;
    std::unique_ptr<btCompoundShape> compound;    // bodies
    std::unique_ptr<btSphereShape> placeholder;   // a body without solid colliders
    collider_slot* single = nullptr;              // fixed and trigger entries
    rigid_body* rb = nullptr;                     // bodies; for the others, the body they ride on
    std::vector<collider_slot*> children;         // bodies: compound order
    object* follows = nullptr;                    // the object whose pose this takes
    std::size_t index = 0;                        // place in state::entries
    vec3 pos{};                                   // object pose as last synced or written back
    quat rot{};
    vec3 step_pos{};                              // position at the previous step
    vec3 velocity{};                              // before the step: measured or simulated
    bool ever_moved = false;                      // scenery that never moved is left out of most syncs
    // Syncs read only the objects moved since they last looked (object::transform_changes()).
    std::uint64_t followed_at = 0;                // when the pose was last read
    std::uint64_t checked_at = 0;                 // when sizes and child colliders were last read
    bool children_stale = false;                  // the body moved since its children were placed in it
    std::uint32_t layers = 0;                     // bits of its colliders' layers
    std::uint32_t touches = 0;                    // layers those colliders touch

    bool is_body() const { return kind == entry_kind::body; }
    bool dynamic() const { return kind == entry_kind::body && rb && !rb->is_kinematic(); }
    bool has_shape() const { return kind != entry_kind::body || !children.empty(); }
    collider_slot* slot_at(int child_index) const;
};

// Applies the layer matrix and the kinds of the two Bullet objects to broadphase pairs.
struct pair_filter : btOverlapFilterCallback {
    const struct state* s = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Two colliders touching after a step.
struct touch {
    std::uint64_t key = 0;  // the two ids, smaller first
    std::uint32_t a = 0, b = 0;
    bool trigger = false;
    vec3 point{};
    vec3 normal{};  // from b toward a
    vec3 relative_velocity{};  // a's minus b's
};

// Bullet's pools of contact manifolds and pair algorithms: a level keeps some thirty pairs at the
// most, so 256 of each instead of Bullet's 4096 (about 4 MB touched at every start); any beyond
// come from the heap, as Bullet does with a full pool.
inline btDefaultCollisionConstructionInfo collision_pools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

struct state {
    btDefaultCollisionConfiguration config{collision_pools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    pair_filter filter;
    vec3 gravity{0, -9.81f, 0};
    std::uint32_t matrix[32];  // row n: the layers layer n touches

    std::vector<std::unique_ptr<body_entry>> entries;
    std::unordered_map<std::uint32_t, std::unique_ptr<collider_slot>> slots;
    std::uint32_t next_id = 1;
    std::size_t body_count = 0;
    std::vector<touch> touching;  // after the last step, sorted by key
    std::vector<body_entry*> mobile;  // entries that move or have moved: synced before every query
    bool mobile_known = false;        // `mobile` lists them all (entries came or went since)
    std::uint64_t all_synced_frame = ~0ull;  // the frame every entry was last synced in
    std::uint64_t query_synced_frame = ~0ull;
    std::uint64_t query_synced_changes = 0;  // object::transform_changes() at that sync
    std::uint64_t rays_cast = 0;

    state();
    ~state();
    static body_entry* entry_of(const btCollisionObject* o) { return static_cast<body_entry*>(o->getUserPointer()); }
    collider_slot* find(std::uint32_t id) const {
        auto it = slots.find(id);
        return it == slots.end() ? nullptr : it->second.get();
    }
    std::uint32_t touch_mask(int layer) const { return layer >= 0 && layer < 32 ? matrix[layer] : 0; }
    void add_to_world(body_entry& e);
    void remove_from_world(body_entry& e);
    void destroy_entry(body_entry& e);
    body_entry& new_entry(entry_kind kind);
    void refresh_layers(body_entry& e) const;
    template <class F> void for_each_slot(body_entry& e, F f) const {
        if (e.single) f(*e.single);
        for (auto* c : e.children) f(*c);
    }
};

// Bullet's narrow phase for one pair, passed over for two colliders that neither move by the
// simulation nor have anyone to tell of their contact (physics_contacts.cpp).
void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

// Shapes.
built_shape build_shape(const collider& c, const collider_shape& shape, const vec3& scale);
// Pose of the collider's shape: its object's pose then the shape offset.
btTransform shape_pose(const collider_slot& s, const vec3& obj_pos, const quat& obj_rot);

}  // namespace engine::physics_detail
