// The physics service: Bullet world set-up, the layer matrix, and colliders and rigid bodies
// joining and leaving.
#include "engine/physics/physics_world.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {
namespace physics_detail {

// A single-shape entry ignores the index. A compound falls back to its first child when the index
// is out of range, so with three children both -1 and 3 give children[0].
collider_slot* body_entry::slot_at(int child_index) const {
    if (single) return single;
    if (children.empty()) return nullptr;
    auto i = static_cast<std::size_t>(child_index);
    return child_index >= 0 && i < children.size() ? children[i] : children[0];
}

bool pair_filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const body_entry* ea = state::entry_of(static_cast<const btCollisionObject*>(a->m_clientObject));
    const body_entry* eb = state::entry_of(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!ea || !eb || ea == eb || !ea->has_shape() || !eb->has_shape()) return false;
    // Scenery never reports touching scenery.
    if (ea->kind == entry_kind::fixed && eb->kind == entry_kind::fixed) return false;
    // A body's triggers ride on it and never touch it.
    if (ea->rb && ea->rb == eb->rb) return false;
    // Both masks are unions over an entry's colliders, so a pair passes as soon as one collider on
    // each side may touch the other. One direction is enough because set_layer_collision keeps the
    // matrix symmetric.
    return (ea->touches & eb->layers) != 0;
}

state::state() {
    for (auto& row : matrix) row = all_layers;
    filter.s = this;
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(to_bt(gravity));
    // Resting scenery keeps its boxes; the sync updates whatever it moves.
    dynamics.setForceUpdateAllAabbs(false);
    // Pairs are found once a step for everything that moved, tree against tree, rather than
    // as each mover's box is updated: two hundred running soldiers cost one walk, not two hundred.
    broadphase.m_deferedcollide = true;
    dispatcher.setNearCallback(&near_callback);
}

state::~state() {
    // Bullet holds plain pointers to the bodies, so they must leave the world before the entries
    // that own them are freed.
    for (auto& e : entries) remove_from_world(*e);
}

void state::add_to_world(body_entry& e) {
    // With an overlap filter callback installed, Bullet asks it instead of comparing group and
    // mask, so these two values do not decide which pairs collide.
    dynamics.addRigidBody(e.bt.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // A dynamic body starts awake and may fall asleep later; kinematic bodies and the other
    // entries that are not scenery are kept from sleeping.
    if (e.kind != entry_kind::fixed) e.bt->setActivationState(e.dynamic() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

void state::remove_from_world(body_entry& e) {
    if (e.bt && e.bt->isInWorld()) dynamics.removeRigidBody(e.bt.get());
}

void state::refresh_layers(body_entry& e) const {
    e.layers = 0;
    e.touches = 0;
    for_each_slot(e, [&](collider_slot& c) {
        int l = c.col->owner().layer();
        e.layers |= layer_bit(l);
        e.touches |= touch_mask(l);
    });
}

body_entry& state::new_entry(entry_kind kind) {
    auto e = std::make_unique<body_entry>();
    e->kind = kind;
    e->index = entries.size();
    entries.push_back(std::move(e));
    mobile.clear();
    mobile_known = false;
    query_synced_frame = ~0ull;  // the next query looks at everything
    return *entries.back();
}

void state::destroy_entry(body_entry& e) {
    remove_from_world(e);
    std::size_t i = e.index;
    if (i + 1 != entries.size()) {
        std::swap(entries[i], entries.back());
        entries[i]->index = i;
    }
    entries.pop_back();  // frees e
    mobile.clear();
    mobile_known = false;
    query_synced_frame = ~0ull;
}

}  // namespace physics_detail

using namespace physics_detail;

physics_world::physics_world(world& w) : w_(w), s_(std::make_unique<state>()) {}

physics_world* physics_world::of(const behaviour& component) {
    auto* pw = component.w().service<physics_world>();
    if (!pw) log(std::string(component.type_name()) + " on \"" + component.owner().name() + "\": no physics service");
    return pw;
}

physics_world::~physics_world() {
    // Colliders that outlive the service (they should not) must not reach back into it.
    for (auto& [id, slot] : s_->slots) {
        slot->col->physics_ = nullptr;
        slot->col->slot_ = nullptr;
    }
    // A null physics_ turns a later on_disable, on_destroy or destructor into a no-op, and a null
    // entry_ makes velocity() read the stored value.
    for (auto& e : s_->entries)
        if (e->is_body()) {
            e->rb->physics_ = nullptr;
            e->rb->entry_ = nullptr;
        }
}

vec3 physics_world::gravity() const { return s_->gravity; }

void physics_world::set_gravity(const vec3& g) {
    s_->gravity = g;
    s_->dynamics.setGravity(to_bt(g));
    // Bullet keeps gravity on each body and its setGravity passes over sleeping ones, so the
    // registered bodies have their settings applied again.
    for (auto& e : s_->entries)
        if (e->is_body()) body_settings_changed(*e->rb, false);
}

void physics_world::set_layer_collision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        log("layer collision " + std::to_string(a) + ", " + std::to_string(b) + " is out of range 0..31");
        return;
    }
    auto set = [&](int row, int col) {
        if (collide) s_->matrix[row] |= layer_bit(col);
        else s_->matrix[row] &= ~layer_bit(col);
    };
    set(a, b);
    set(b, a);
    // The pair filter reads the masks cached in the entries, so they are rebuilt from the new
    // matrix before the pairs are cleaned.
    for (auto& e : s_->entries) s_->refresh_layers(*e);
    // Pairs found under the old matrix are sorted out again.
    for (auto& e : s_->entries)
        if (e->bt->getBroadphaseHandle())
            s_->dynamics.getPairCache()->cleanProxyFromPairs(e->bt->getBroadphaseHandle(), &s_->dispatcher);
}

bool physics_world::layer_collision(int a, int b) const {
    return a >= 0 && a < 32 && (s_->touch_mask(a) & layer_bit(b)) != 0;
}

std::size_t physics_world::collider_count() const { return s_->slots.size(); }
std::size_t physics_world::body_count() const { return s_->body_count; }

}  // namespace engine
