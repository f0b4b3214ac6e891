// Moving Bullet objects to their scene objects, the simulation step, and dynamic bodies moving
// their scene objects back.
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

using namespace physics_detail;

namespace {

// `since`: the count of moves when the slot was last checked.
bool shape_changed(const collider_slot& s, std::uint64_t since) {
    return s.col->shape() != s.shape || s.col->is_trigger != s.trigger ||
           (s.col->owner().scaled_since(since) && s.col->owner().lossy_scale() != s.scale);
}

// A body's colliders on child objects move with those objects (animated limbs, turrets).
void follow_children(body_entry& e, std::uint64_t since) {
    bool changed = false;
    bool all = e.children_stale;
    e.children_stale = false;
    for (std::size_t i = 0; i < e.children.size(); ++i) {
        collider_slot& c = *e.children[i];
        const object& o = c.col->owner();
        if (!all && !o.moved_since(since)) continue;
        quat inv = inverse(e.rot);
        btTransform pose = to_bt(inv * (o.position() - e.pos), normalize(inv * o.rotation())) * c.built.offset;
        if (pose == c.child_pose) continue;
        c.child_pose = pose;
        e.compound->updateChildTransform(static_cast<int>(i), pose, false);
        changed = true;
    }
    if (changed) e.compound->recalculateLocalAabb();
}

// Moves the entry to its object; true when it moved.
bool follow_object(state& st, body_entry& e) {
    if (!e.follows->moved_since(e.followed_at)) return false;
    e.followed_at = object::transform_changes();
    vec3 p = e.follows->position();
    quat r = e.follows->rotation();
    if (p == e.pos && r == e.rot) return false;
    e.pos = p;
    e.rot = r;
    e.ever_moved = true;
    e.children_stale = true;
    btTransform t = e.single ? shape_pose(*e.single, p, r) : to_bt(p, r);
    e.bt->setWorldTransform(t);
    if (e.dynamic()) {
        // Moved by the game: the body is placed there, not swept there.
        e.bt->setInterpolationWorldTransform(t);
        e.bt->activate(true);
    }
    st.dynamics.updateSingleAabb(e.bt.get());
    return true;
}

// One entry to its object; `step_dt` > 0 also measures its velocity.
void sync_entry(state& st, body_entry& e, float step_dt, std::vector<collider*>& changed, std::uint64_t now) {
    const std::uint64_t since = e.checked_at;
    e.checked_at = now;
    st.for_each_slot(e, [&](collider_slot& c) {
        if (shape_changed(c, since)) changed.push_back(c.col);
    });
    st.refresh_layers(e);
    bool moved = follow_object(st, e);
    if (e.is_body() && !e.children.empty()) {
        follow_children(e, since);
        if (!moved) st.dynamics.updateSingleAabb(e.bt.get());
    }
    if (step_dt > 0) {
        e.velocity = e.dynamic() ? from_bt(e.bt->getLinearVelocity()) : (e.pos - e.step_pos) / step_dt;
        e.step_pos = e.pos;
    }
}

// Every entry, or with `moving_only` those that move or have moved: scenery that never moved
// has stood still since it was added, at no velocity.
void sync_entries(state& st, float step_dt, std::vector<collider*>& changed, bool moving_only) {
    const std::uint64_t now = object::transform_changes();
    if (moving_only && st.mobile_known) {
        for (body_entry* e : st.mobile) sync_entry(st, *e, step_dt, changed, now);
        return;
    }
    st.mobile.clear();
    for (auto& ep : st.entries) {
        body_entry& e = *ep;
        sync_entry(st, e, step_dt, changed, now);
        if (e.kind != entry_kind::fixed || e.ever_moved) st.mobile.push_back(&e);
    }
    st.mobile_known = true;
}

}  // namespace

void physics_world::sync(float step_dt, bool everything) {
    std::uint64_t frame = w_.time().frame_count();
    bool moving_only = !everything && s_->all_synced_frame == frame;
    s_->all_synced_frame = frame;
    std::vector<collider*> changed;
    sync_entries(*s_, step_dt, changed, moving_only);
    for (collider* c : changed) {
        remove(*c, false);
        add(*c);
    }
}

void physics_world::sync_transforms() { sync(0, true); }

// Queries in a row with nothing moved in between (the built-in player's rays) sync once.
void physics_world::sync_for_query() {
    std::uint64_t frame = w_.time().frame_count();
    std::uint64_t changes = object::transform_changes();
    if (s_->query_synced_frame != frame) sync(0, false);
    else if (s_->query_synced_changes != changes) for (body_entry* e : s_->mobile) follow_object(*s_, *e);
    s_->query_synced_frame = frame;
    s_->query_synced_changes = changes;
}

namespace {
void cap_spin(physics_detail::state& s) {
    for (auto& ep : s.entries) {
        body_entry& e = *ep;
        if (!e.dynamic() || !e.rb || e.rb->max_angular_velocity <= 0) continue;
        btVector3 w = e.bt->getAngularVelocity();
        btScalar cap = e.rb->max_angular_velocity;
        if (w.length2() > cap * cap) e.bt->setAngularVelocity(w * (cap / w.length()));
    }
}
}  // namespace

void physics_world::physics_step(float dt) {
    if (dt <= 0) return;
    sync(dt, false);
    cap_spin(*s_);
    // One step of exactly dt (Bullet's variable-step mode, so no time is carried over).
    s_->dynamics.stepSimulation(dt, 0, dt);
    cap_spin(*s_);
    for (auto& ep : s_->entries) {
        body_entry& e = *ep;
        if (!e.dynamic() || !e.bt->isActive()) continue;
        const btTransform& t = e.bt->getWorldTransform();
        e.follows->set_position(from_bt(t.getOrigin()));
        e.follows->set_rotation(normalize(from_bt(t.getRotation())));
        // Read back what the object holds, so the next sync does not take it for a move.
        e.pos = e.follows->position();
        e.rot = e.follows->rotation();
        e.children_stale = true;
    }
    s_->query_synced_frame = ~0ull;
    deliver_contacts();
}

}  // namespace engine
