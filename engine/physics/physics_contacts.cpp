// Contacts: after each step the touching pairs are read from Bullet's manifolds, compared with
// the previous step's, and the pairs that began (and the trigger pairs that ended) are told to
// both objects. Nothing is delivered from inside Bullet.
#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet keeps contact points a little before and after touching; these count as touching.
constexpr float touch_slop = 0.005f;

std::uint64_t pair_key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

bool read_touch(const state& st, const btPersistentManifold& m, touch& out) {
    const body_entry* ea = state::entry_of(m.getBody0());
    const body_entry* eb = state::entry_of(m.getBody1());
    if (!ea || !eb) return false;
    // Without a body on either side only something that moves makes contact: a trigger zone
    // laid on the ground does not report the ground.
    if (!ea->is_body() && !eb->is_body() && !ea->ever_moved && !eb->ever_moved) return false;
    int best = -1;
    for (int i = 0; i < m.getNumContacts(); ++i)
        if (m.getContactPoint(i).getDistance() <= touch_slop &&
            (best < 0 || m.getContactPoint(i).getDistance() < m.getContactPoint(best).getDistance()))
            best = i;
    if (best < 0) return false;
    const btManifoldPoint& p = m.getContactPoint(best);
    const collider_slot* sa = ea->slot_at(p.m_index0);
    const collider_slot* sb = eb->slot_at(p.m_index1);
    if (!sa || !sb) return false;
    int la = sa->col->owner().layer(), lb = sb->col->owner().layer();
    if (!(st.touch_mask(la) & layer_bit(lb))) return false;
    vec3 normal = from_bt(p.m_normalWorldOnB);  // from b toward a
    vec3 rel = ea->velocity - eb->velocity;
    if (sa->id > sb->id) {
        std::swap(sa, sb);
        normal = -normal;
        rel = -rel;
    }
    out.a = sa->id;
    out.b = sb->id;
    out.key = pair_key(out.a, out.b);
    out.trigger = sa->trigger || sb->trigger;
    out.point = (from_bt(p.getPositionWorldOnA()) + from_bt(p.getPositionWorldOnB())) * 0.5f;
    out.normal = normal;
    out.relative_velocity = rel;
    return true;
}

bool alive(const collider_slot* s) {
    if (!s) return false;
    const object& o = s->col->owner();
    return o.active_in_hierarchy() && !o.removal_pending() && s->col->enabled();
}

// The collider's object hears of its contacts, and so does the body it is part of.
template <class F> void notify(const collider_slot& s, F hook) {
    object* receivers[2] = {&s.col->owner(), nullptr};
    if (s.entry && s.entry->rb && &s.entry->rb->owner() != receivers[0]) receivers[1] = &s.entry->rb->owner();
    for (object* o : receivers) {
        if (!o) continue;
        for (std::size_t i = 0, n = o->behaviours().size(); i < n && o->active_in_hierarchy(); ++i)
            if (behaviour* b = o->behaviour_at(i); b && b->is_active_and_enabled()) hook(*b);
    }
}

bool hears_collisions(const object& o) {
    for (const auto& b : o.behaviours())
        if (b->hooks() & hook_collision) return true;
    return false;
}

// Whether a collision of the entry's would reach a behaviour: on one of its colliders' objects
// or the body's (enabled or not: one may be switched on while the two touch).
bool heard(const body_entry& e) {
    if (e.rb && hears_collisions(e.rb->owner())) return true;
    if (e.single) return hears_collisions(e.single->col->owner());
    for (const collider_slot* c : e.children)
        if (hears_collisions(c->col->owner())) return true;
    return false;
}

}  // namespace

namespace physics_detail {

// A soldier's kinematic body standing on the ground costs the narrow phase every step, yet its
// contact pushes nothing and, with nobody listening, tells nothing: such pairs are left out, and
// what they held is let go so no stale touch is read.
void near_callback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const body_entry* a = state::entry_of(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const body_entry* b = state::entry_of(static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    bool unheard = a && b && !a->dynamic() && !b->dynamic() && a->kind != entry_kind::trigger &&
                   b->kind != entry_kind::trigger && !heard(*a) && !heard(*b);
    if (!unheard) return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    if (!pair.m_algorithm) return;
    btManifoldArray held;
    pair.m_algorithm->getAllContactManifolds(held);
    for (int i = 0; i < held.size(); ++i) held[i]->clearManifold();
}

}  // namespace physics_detail

void physics_world::deliver_contacts() {
    std::vector<touch> now;
    for (int i = 0, n = s_->dispatcher.getNumManifolds(); i < n; ++i) {
        touch t;
        if (read_touch(*s_, *s_->dispatcher.getManifoldByIndexInternal(i), t)) now.push_back(t);
    }
    std::stable_sort(now.begin(), now.end(), [](const touch& x, const touch& y) { return x.key < y.key; });
    now.erase(std::unique(now.begin(), now.end(), [](const touch& x, const touch& y) { return x.key == y.key; }), now.end());

    std::vector<touch> began, ended;
    auto by_key = [](const touch& x, const touch& y) { return x.key < y.key; };
    std::set_difference(now.begin(), now.end(), s_->touching.begin(), s_->touching.end(), std::back_inserter(began), by_key);
    std::set_difference(s_->touching.begin(), s_->touching.end(), now.begin(), now.end(), std::back_inserter(ended), by_key);
    s_->touching = std::move(now);

    // Receivers may disable, deactivate or remove either side: look both up again each time.
    auto both_alive = [&](const touch& t) { return alive(s_->find(t.a)) && alive(s_->find(t.b)); };
    for (const touch& t : began) {
        if (!both_alive(t)) continue;
        collider& ca = *s_->find(t.a)->col;
        collider& cb = *s_->find(t.b)->col;
        if (t.trigger) {
            notify(*s_->find(t.a), [&](behaviour& b) { b.on_trigger_enter(cb); });
            if (both_alive(t)) notify(*s_->find(t.b), [&](behaviour& b) { b.on_trigger_enter(ca); });
            continue;
        }
        collision for_a{cb.owner().self(), &cb, t.point, t.normal, t.relative_velocity};
        collision for_b{ca.owner().self(), &ca, t.point, -t.normal, -t.relative_velocity};
        notify(*s_->find(t.a), [&](behaviour& b) { b.on_collision_enter(for_a); });
        if (both_alive(t)) notify(*s_->find(t.b), [&](behaviour& b) { b.on_collision_enter(for_b); });
    }
    for (const touch& t : ended) {
        if (!t.trigger || !both_alive(t)) continue;
        collider& ca = *s_->find(t.a)->col;
        collider& cb = *s_->find(t.b)->col;
        notify(*s_->find(t.a), [&](behaviour& b) { b.on_trigger_exit(cb); });
        if (both_alive(t)) notify(*s_->find(t.b), [&](behaviour& b) { b.on_trigger_exit(ca); });
    }
}

}  // namespace engine
