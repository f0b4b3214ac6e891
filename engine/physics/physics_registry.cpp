// Colliders and rigid bodies joining and leaving the physics service, and the Bullet set-up of
// a rigid body from its settings.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics_state.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {

using namespace physics_detail;

namespace {

// The nearest registered rigid body on the collider's object or above it.
rigid_body* body_for(const collider& c) {
    // The search starts at the collider's own object and passes over bodies that are not
    // registered, so a registered one higher up can still be found.
    for (const object* o = &c.owner(); o; o = o->parent())
        if (auto* rb = o->get<rigid_body>(); rb && rb->registered())
            return rb;
    return nullptr;
}

// Pose of a collider's shape in its body's frame.
btTransform child_pose(const collider_slot& s, const body_entry& body) {
    const object& o = s.col->owner();
    // With an unturned body at (10, 0, 0) and the collider's object at (12, 1, 0), the position is
    // (2, 1, 0). follow_children uses the same formula and compares the results exactly, so both
    // must change together.
    quat inv = inverse(body.rot);
    vec3 p = inv * (o.position() - body.pos);
    quat r = normalize(inv * o.rotation());
    return to_bt(p, r) * s.built.offset;
}

// Gives a collider its own Bullet object: solid ones without a body, and triggers and meshes even
// when they sit below one. riding_on may be null; it lets contacts also reach the body's object
// without the shape joining its compound.
void make_single(state& st, collider_slot& slot, rigid_body* riding_on) {
    body_entry& e = st.new_entry(slot.trigger ? entry_kind::trigger : entry_kind::fixed);
    e.single = &slot;
    e.rb = riding_on;
    e.follows = &slot.col->owner();
    e.pos = e.step_pos = e.follows->position();
    e.rot = e.follows->rotation();
    slot.entry = &e;
    // Zero mass makes Bullet treat the object as immovable. Bullet keeps only a raw pointer to the
    // shape, so the slot must outlive this entry.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, slot.built.shape.get());
    info.m_startWorldTransform = shape_pose(slot, e.pos, e.rot);
    e.bt = std::make_unique<btRigidBody>(info);
    e.bt->setUserPointer(&e);
    // Without contact response Bullet still records the touching points, which the contact pass
    // reads, but pushes nothing apart.
    if (slot.trigger)
        e.bt->setCollisionFlags(e.bt->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
    st.refresh_layers(e);
    st.add_to_world(e);
}

// Copies the rigid body's settings to Bullet. It can be repeated at any time, and callers run it
// again after adding the body to the world.
void configure_body(state& st, body_entry& e) {
    btRigidBody& b = *e.bt;
    const rigid_body& rb = *e.rb;
    btCollisionShape* shape = e.children.empty() ? static_cast<btCollisionShape*>(e.placeholder.get()) : e.compound.get();
    if (rb.is_kinematic()) {
        b.setMassProps(0, btVector3(0, 0, 0));
        b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(rb.mass(), inertia);
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // The mass is set before gravity because Bullet stores gravity as a force, worked out from
        // the mass it has at that moment.
        b.setMassProps(rb.mass(), inertia);
    }
    bool gravity = rb.use_gravity() && !rb.is_kinematic();
    b.setFlags(gravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(gravity ? to_bt(st.gravity) : btVector3(0, 0, 0));
    b.setDamping(std::clamp(rb.drag(), 0.0f, 1.0f), std::clamp(rb.angular_drag(), 0.0f, 1.0f));
    float turn = rb.freeze_rotation() ? 0.0f : 1.0f;
    b.setAngularFactor(btVector3(turn, turn, turn));
    // A zero angular factor only stops new turning; spin the body already has must be cleared
    // separately.
    if (rb.freeze_rotation()) b.setAngularVelocity(btVector3(0, 0, 0));
    // Fast bodies (rockets, shells) are swept so they do not pass through thin scenery.
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    // r is half the thinnest side, at least 0.01. Bounds of 2 x 0.4 x 1 give 0.2, so a step that
    // moves the body further than 0.2 is swept with a sphere of radius 0.18.
    float r = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
    b.setCcdMotionThreshold(r);
    b.setCcdSweptSphereRadius(r * 0.9f);
    // The world-space inertia depends on the mass properties set above and has to be refreshed
    // after them.
    b.updateInertiaTensor();
}

// Puts a body's solid colliders into a new compound and the body back into the world.
void rebuild_body(state& st, body_entry& e) {
    // The body leaves the world first because the next line frees the compound it may still point
    // to.
    st.remove_from_world(e);
    e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(e.children.size()));
    for (auto* c : e.children) {
        // Children are added in list order, so Bullet's child index matches the place in children;
        // hits and contacts are traced back to colliders through it.
        c->child_pose = child_pose(*c, e);
        e.compound->addChildShape(c->child_pose, c->built.shape.get());
    }
    e.bt->setCollisionShape(e.children.empty() ? static_cast<btCollisionShape*>(e.placeholder.get()) : e.compound.get());
    st.refresh_layers(e);
    configure_body(st, e);
    st.add_to_world(e);
    // Adding set the world's gravity on it; the body's own switch wins.
    configure_body(st, e);
}

}  // namespace

void physics_world::add(collider& c) {
    if (c.slot_) return;
    auto slot = std::make_unique<collider_slot>();
    slot->col = &c;
    // Each registration takes a new id, so a pair still touching after a remove and add counts as
    // a new contact.
    slot->id = s_->next_id++;
    // Shape, scale and trigger flag are stored as built; a later sync compares them with the live
    // values and re-registers the collider when one differs.
    slot->shape = c.shape();
    slot->scale = c.owner().lossy_scale();
    slot->trigger = c.is_trigger;
    slot->built = build_shape(c, slot->shape, slot->scale);
    if (!slot->built.shape) return;  // the reason is logged
    c.physics_ = this;
    c.slot_ = slot.get();
    rigid_body* rb = body_for(c);
    // Triggers and meshes stay out of the compound: a trigger must not push, and Bullet's triangle
    // mesh shapes are meant for objects that are not simulated.
    if (rb && !slot->trigger && slot->shape.type != collider_shape::kind::mesh) {
        slot->entry = rb->entry_;
        rb->entry_->children.push_back(slot.get());
        rebuild_body(*s_, *rb->entry_);
    } else {
        make_single(*s_, *slot, rb);
    }
    // Moving the unique_ptr into the map leaves the slot at the same address, so the raw pointers
    // handed out above stay valid.
    s_->slots.emplace(slot->id, std::move(slot));
}

void physics_world::remove(collider& c, bool teardown) {
    collider_slot* slot = c.slot_;
    if (!slot) return;
    c.slot_ = nullptr;
    c.physics_ = nullptr;
    // The entry is null when the collider's body was removed first; then only the slot is left to
    // drop.
    if (body_entry* e = slot->entry) {
        if (e->single == slot) {
            s_->destroy_entry(*e);
        } else {
            std::erase(e->children, slot);
            if (teardown) e->compound->removeChildShape(slot->built.shape.get());  // objects may be gone: no rebuild
            else rebuild_body(*s_, *e);
        }
    }
    // This frees the shape too, so it comes last, once no Bullet object uses it.
    s_->slots.erase(slot->id);
}

void physics_world::add(rigid_body& rb) {
    if (rb.entry_) return;
    body_entry& e = s_->new_entry(entry_kind::body);
    e.rb = &rb;
    e.follows = &rb.owner();
    e.pos = e.step_pos = e.follows->position();
    e.rot = e.follows->rotation();
    e.placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, e.placeholder.get());
    info.m_startWorldTransform = to_bt(e.pos, e.rot);
    e.bt = std::make_unique<btRigidBody>(info);
    e.bt->setUserPointer(&e);
    // Set before the collider loop below, which relies on body_for finding this body.
    rb.entry_ = &e;
    rb.physics_ = this;
    ++s_->body_count;
    rebuild_body(*s_, e);
    // Colliders already registered below the body become part of it (or ride on it).
    for (collider* c : rb.owner().get_all_in_children<collider>())
        if (c->physics_ == this && body_for(*c) == &rb) {
            remove(*c, false);
            add(*c);
        }
    // These are the velocities remove() saved, so a body that leaves and comes back keeps its
    // motion.
    e.bt->setLinearVelocity(to_bt(rb.velocity_));
    e.bt->setAngularVelocity(to_bt(rb.angular_velocity_));
}

void physics_world::remove(rigid_body& rb, bool teardown) {
    body_entry* e = rb.entry_;
    if (!e) return;
    rb.velocity_ = from_bt(e->bt->getLinearVelocity());
    rb.angular_velocity_ = from_bt(e->bt->getAngularVelocity());
    rb.entry_ = nullptr;
    rb.physics_ = nullptr;
    --s_->body_count;
    // Riders are gathered first and re-added at the end, because remove and add change the very
    // lists being walked here.
    std::vector<collider*> riders;
    for (auto* c : e->children) {
        c->entry = nullptr;
        riders.push_back(c->col);
    }
    e->children.clear();
    for (auto& other : s_->entries)
        if (!other->is_body() && other->rb == &rb) {
            // The pointer is cleared so that no entry refers to a body that may be about to go
            // away.
            other->rb = nullptr;
            riders.push_back(other->single->col);
        }
    s_->destroy_entry(*e);
    if (teardown) return;
    // They stand alone now, or join a body further up.
    for (collider* c : riders) {
        remove(*c, false);
        add(*c);
    }
}

void physics_world::body_settings_changed(rigid_body& rb, bool kinematic_changed) {
    body_entry* e = rb.entry_;
    if (!e) return;
    if (kinematic_changed) {
        // Bullet sorts bodies into static and moving when they are added.
        s_->remove_from_world(*e);
        // The kinematic flag and mass must be in place before the body is added again. The call
        // after this block repeats the set-up, since adding can change gravity.
        configure_body(*s_, *e);
        s_->add_to_world(*e);
    }
    configure_body(*s_, *e);
    // A sleeping body would otherwise ignore the change, for example hang in the air after gravity
    // is switched on.
    e->bt->activate(true);
}

}  // namespace engine
