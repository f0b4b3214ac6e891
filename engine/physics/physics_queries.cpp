// Ray casts, overlap spheres and collider bounds.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/object.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

using namespace physics_detail;

namespace {

constexpr float longest_ray = 100000.0f;  // an endless ray still ends inside Bullet's range

// Applied twice in each query: first to whole Bullet objects in needsCollision, then to the single
// collider behind each reported hit, because a body with several colliders gets past the first
// test whatever their layers are.
struct query_filter {
    std::uint32_t mask;
    bool triggers;

    // A mask of 5 (bits 0 and 2) lets layers 0 and 2 through. A layer outside 0 to 31 has no bit,
    // so not even all_layers accepts it.
    bool accepts(const collider_slot& s) const {
        return (mask & layer_bit(s.col->owner().layer())) && (triggers || !s.trigger);
    }
    // Broadphase test: a single collider is judged here; a body's colliders one by one later.
    bool accepts(const btBroadphaseProxy* proxy) const {
        const body_entry* e = state::entry_of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!e || !e->has_shape()) return false;
        return e->single ? accepts(*e->single) : true;
    }
};

const collider_slot* hit_slot(const btCollisionWorld::LocalRayResult& r) {
    const body_entry* e = state::entry_of(r.m_collisionObject);
    // For a body, Bullet gives the child's index as the triangle index of the hit.
    return e ? e->slot_at(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
}

struct ray_callback : btCollisionWorld::RayResultCallback {
    query_filter filter;
    bool all;  // every hit, or the nearest only
    struct found { const collider_slot* slot; float fraction; btVector3 normal; };
    std::vector<found> hits;

    ray_callback(query_filter f, bool every) : filter(f), all(every) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        const collider_slot* s = hit_slot(r);
        // Returning the unchanged fraction leaves the ray at its present length, so a refused
        // collider does not hide what lies behind it.
        if (!s || !filter.accepts(*s)) return m_closestHitFraction;
        btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.push_back({s, r.m_hitFraction, n});
            return m_closestHitFraction;  // keep looking along the whole ray
        }
        // Shortening the ray makes Bullet drop anything farther away, so each accepted hit
        // replaces the last and `hits` ends up holding the nearest one alone.
        m_closestHitFraction = r.m_hitFraction;
        hits.assign(1, {s, r.m_hitFraction, n});
        return r.m_hitFraction;
    }
};

struct overlap_callback : btCollisionWorld::ContactResultCallback {
    query_filter filter;
    const btCollisionObject* probe;
    // Bullet reports every contact point, so one collider can come up several times; its id is let
    // into `out` once.
    std::unordered_set<std::uint32_t> seen;
    std::vector<collider*> out;

    overlap_callback(query_filter f, const btCollisionObject* p) : filter(f), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the probe as either side of the pair, and the child index has to be
        // taken from the same side as the other object.
        bool first_is_probe = w0->getCollisionObject() == probe;
        const btCollisionObject* other = first_is_probe ? w1->getCollisionObject() : w0->getCollisionObject();
        const body_entry* e = state::entry_of(other);
        const collider_slot* s = e ? e->slot_at(first_is_probe ? index1 : index0) : nullptr;
        if (s && filter.accepts(*s) && seen.insert(s->id).second) out.push_back(s->col);
        return 0;
    }
};

// A ray ready for Bullet: false for a zero direction or length.
struct ray_shot {
    vec3 from, dir, to;
    float length = 0;
};

bool aim(const vec3& origin, const vec3& direction, float max_distance, ray_shot& out) {
    out.dir = normalize(direction);
    // Written as a negated comparison so that a NaN distance is refused too. An infinite one
    // passes and is cut to longest_ray below.
    if (out.dir == vec3{} || !(max_distance > 0)) return false;
    out.from = origin;
    out.length = std::min(max_distance, longest_ray);
    out.to = origin + out.dir * out.length;
    return true;
}

raycast_hit make_hit(const ray_callback::found& f, const ray_shot& shot) {
    raycast_hit h;
    h.collider = f.slot->col;
    h.object = f.slot->col->owner().self();
    // The fraction runs along the clamped ray, not along max_distance: 0.25 on a ray of length 40
    // is a distance of 10.
    h.distance = f.fraction * shot.length;
    h.point = shot.from + shot.dir * h.distance;
    h.normal = normalize(from_bt(f.normal));
    return h;
}

}  // namespace

bool physics_world::raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t mask,
                            raycast_hit& out, bool hit_triggers) {
    ray_shot shot;
    // A refused ray returns before the sync and is not counted.
    if (!aim(origin, direction, max_distance, shot)) return false;
    sync_for_query();
    ++s_->rays_cast;
    ray_callback cb({mask, hit_triggers}, false);
    s_->dynamics.rayTest(to_bt(shot.from), to_bt(shot.to), cb);
    // On a miss `out` keeps whatever the caller had in it.
    if (cb.hits.empty()) return false;
    out = make_hit(cb.hits.front(), shot);
    return true;
}

std::vector<raycast_hit> physics_world::raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                                    std::uint32_t mask, bool hit_triggers) {
    std::vector<raycast_hit> out;
    ray_shot shot;
    if (!aim(origin, direction, max_distance, shot)) return out;
    sync_for_query();
    ++s_->rays_cast;
    ray_callback cb({mask, hit_triggers}, true);
    s_->dynamics.rayTest(to_bt(shot.from), to_bt(shot.to), cb);
    // Bullet reports hits in no order of distance. Sorting has to come before the duplicates are
    // dropped, so that the hit kept for each collider is its nearest: a collider met at fractions
    // 0.6 and 0.2 is listed once, at 0.2.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::unordered_set<std::uint32_t> seen;
    for (const auto& f : cb.hits)
        if (seen.insert(f.slot->id).second) out.push_back(make_hit(f, shot));
    return out;
}

// Tests this one collider directly, with no layer mask, trigger filter or sync. The pose is worked
// out from the owner's present position and rotation instead of being read from the Bullet object,
// which is passed along only as the object the result refers to. An unregistered collider or a
// segment of no length meets nothing.
bool physics_world::segment_meets(const collider& c, const vec3& from, const vec3& to) const {
    const collider_slot* slot = c.slot_;
    if (!slot || !slot->entry || !slot->entry->bt || !slot->built.shape || from == to) return false;
    const object& o = c.owner();
    btTransform pose = shape_pose(*slot, o.position(), o.rotation());
    btCollisionWorld::ClosestRayResultCallback cb(to_bt(from), to_bt(to));
    btTransform start(btQuaternion::getIdentity(), to_bt(from)), end(btQuaternion::getIdentity(), to_bt(to));
    btCollisionWorld::rayTestSingle(start, end, slot->entry->bt.get(), slot->built.shape.get(), pose, cb);
    return cb.hasHit();
}

// Counts raycast and raycast_all calls that got a usable ray, hit or miss; segment_meets and
// overlap_sphere do not add to it.
std::uint64_t physics_world::rays_cast() const { return s_->rays_cast; }

std::vector<collider*> physics_world::overlap_sphere(const vec3& center, float radius, std::uint32_t mask,
                                                     bool hit_triggers) {
    if (!(radius > 0)) return {};
    sync_for_query();
    btSphereShape sphere(radius);
    // The probe lives on the stack and is never added to the world; contactTest only borrows it,
    // and the callback knows it by its address.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
    overlap_callback cb({mask, hit_triggers}, &probe);
    s_->dynamics.contactTest(&probe, cb);
    // A member of a local is not moved out on its own, so without std::move the vector would be
    // copied.
    return std::move(cb.out);
}

aabb physics_world::bounds_of(const collider& c) const {
    const collider_slot* s = c.slot_;
    // Without a record in the service the result is a box of zero size at the owner's position.
    if (!s || !s->entry) {
        vec3 p = c.owner().position();
        return {p, p};
    }
    const body_entry& e = *s->entry;
    // A single collider's Bullet object already sits at the collider's pose; in a body, the
    // child's pose is relative to the body and must be multiplied on the right of the body's
    // transform.
    btTransform pose = e.single ? e.bt->getWorldTransform() : e.bt->getWorldTransform() * s->child_pose;
    btVector3 lo, hi;
    s->built.shape->getAabb(pose, lo, hi);
    return {from_bt(lo), from_bt(hi)};
}

}  // namespace engine
