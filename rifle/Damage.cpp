/*
 * Turns a projectile's contact or its spent fuse into a single detonation. HitedActive picks the
 * trigger: when true, contacts go through hit; when false, hit ignores them and update compares
 * the clock with timetemp plus TimeActive. Both routes end in Active, which shows the effect,
 * deals blast damage if Explosive and destroys the projectile. The two messages call the same
 * methods, so detonated_ and effect_shown_ keep repeats harmless.
 */
#include "rifle/Damage.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "rifle/DamageManager.hpp"

namespace game {

const engine::message_table& Damage::message_table_of() {
    static const engine::message_table table{
        engine::receive<&Damage::Active>(msg::Active),
        engine::receive<&Damage::show_explosion>(msg::show_explosion),
    };
    return table;
}

void apply_damage(DamageManager* target, int damage) {
    // A target already below 0 takes no more: 10 HP less 20 leaves -10, so a second hit is
    // dropped.
    if (target && target->HP >= 0) target->ApplyDamage(damage);
}

void Damage::start() {
    const engine::object* owner_obj = Owner.get();
    timetemp = owner_obj && owner_obj->get<engine::collider>() ? w().time().time() : 0;
}

void Damage::update() {
    if (!HitedActive && w().time().time() >= timetemp + TimeActive) Active();
}

void Damage::on_collision_enter(const engine::collision& c) {
    if (engine::object* other = c.other_object()) hit(*other);
}

void Damage::hit(engine::object& other) {
    // Objects sharing the projectile's own tag never set it off, nor do particles.
    if (!HitedActive || other.compare_tag(tag::Particle) || other.tag() == owner().tag()) return;
    if (!Explosive) {
        apply_damage(other.get<DamageManager>(), DamageBase::Damage);
        Active();
    }
    if (other.compare_tag(tag::Enemy)) other.send(msg::explode);
    if (other.compare_tag(tag::wall) || other.compare_tag(tag::blocker)) should_show_effect = true;
    if (other.compare_tag(tag::building_blocker)) Active();
    // Strictly more than 80: a projectile of exactly 80 sends nothing here.
    if (DamageBase::Damage > heavy_damage) w().send_to_all_tagged(tag::enemy_soldier, msg::explode, owner().position(), true);
}

void Damage::Active() {
    if (detonated_) return;
    detonated_ = true;
    // The blast is seen once, whether or not the projectile asked for it first.
    show_explosion();
    if (Explosive) explosion_damage();
    w().destroy(owner());
}

void Damage::explosion_damage() {
    auto* physics = w().service<engine::physics_world>();
    if (!physics) return;
    engine::vec3 at = owner().position();
    for (engine::collider* c : physics->overlap_sphere(at, ExplosionRadius)) {
        engine::object& o = c->object();
        // The projectile's own collider can lie inside the sphere, so it is left out.
        if (&o == &owner()) continue;
        apply_damage(o.get<DamageManager>(), DamageBase::Damage);
        if (auto* body = o.get<engine::rigid_body>(); body && !body->is_kinematic())
            body->add_explosion_force(ExplosionForce, at, ExplosionRadius, upwards_modifier);
    }
}

void Damage::show_explosion() {
    if (effect_shown_) return;
    effect_shown_ = true;
    if (const engine::object* effect = Effect.get()) {
        // The effect is an object of its own, so it outlives the projectile destroyed straight
        // after it.
        engine::object& made = w().instantiate(*effect, owner().position(), engine::quat::identity());
        w().destroy(made, effect_life);
    }
}

}  // namespace game
