/*
 * Handles the clip soldier's loss of health and its death. Damage messages pass through
 * after_hit(), which shows the health, bleeds and, at zero or below, plays a death clip and calls
 * die(); projectile contacts follow similar steps in on_trigger_enter(). Two flags are shared with
 * the fighting code: is_dead stops the per-frame behaviour, while is_soldier_dead, set in die(),
 * keeps a soldier from being counted as a kill twice.
 */
#include "enemies/enemy_controller.hpp"

#include <string>

#include "enemies/enemy_util.hpp"
#include "enemies/projectile_damage.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
namespace util = enemy_util;

namespace {
constexpr float damage_fade = 0.01f;
constexpr float contact_fade = 0.1f;
constexpr float blast_clip_speed = 0.8f;

// Lets the body fall under physics (a blast throws it, a dead paratrooper drops).
void drop(engine::rigid_body* body) {
    // Kinematic bodies ignore forces and gravity, so both settings have to change for the body to
    // fall.
    if (!body) return;
    body->set_is_kinematic(false);
    body->set_use_gravity(true);
}
}  // namespace

const engine::message_table& enemy_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_controller::damage_is>(msg::damage_is),
        engine::receive<&enemy_controller::damage>(msg::damage),
        engine::receive<&enemy_controller::explode>(msg::explode),
        engine::receive<&enemy_controller::die_with_air_strike>(msg::die_with_air_strike),
        engine::receive<&enemy_controller::my_spawn_id>(msg::my_spawn_id),
        engine::receive<&enemy_controller::start_shooting>(msg::start_shooting),
    };
    return table;
}

// A soldier may be blasted before its first frame (the frame it was created in).
engine::rigid_body* enemy_controller::body() {
    if (!gameobject_rigid) gameobject_rigid = owner().get<engine::rigid_body>();
    return gameobject_rigid.get();
}

// update() calls this on every frame after a paratrooper's death; the two checks make the repeats
// do nothing once the parachute is off and gravity is on.
void enemy_controller::fall() {
    if (engine::object* chute = parachute_obj.get(); chute && chute->active_self()) chute->set_active(false);
    engine::rigid_body* b = body();
    if (b && !b->use_gravity()) drop(b);
}

// ---- damage messages ------------------------------------------------------------------------

void enemy_controller::damage_is(float damage) { take(util::whole_damage(damage), death_clip); }

// Takes the fixed 200 without going through take(), so it makes its own check for a dead soldier.
void enemy_controller::damage() {
    if (is_soldier_dead) return;
    health_value = util::lose_health(health_value, heavy_damage);
    engine::log_debug("damage is called " + std::to_string(health_value));
    after_hit(death_clip);
}

void enemy_controller::explode(const engine::vec3& blast_point) {
    if (is_soldier_dead) return;
    // The limit is inclusive: a soldier exactly 15 units away is still hit.
    if (engine::distance(owner().position(), blast_point) > blast_radius) return;
    // Physics takes over before the damage is worked out, so the body is already free to move when
    // the blast death clip starts.
    drop(body());
    take(blast_damage, blast_death_clip, blast_clip_speed);
}

void enemy_controller::die_with_air_strike() {
    // The effect appears only when this strike did the killing; take() returns false for a soldier
    // that was already dead.
    if (take(lethal_damage, death_clip)) util::spawn_effect(w(), air_strike_explosion, owner().position());
}

bool enemy_controller::take(int loss, int clip, std::optional<float> clip_speed) {
    if (is_soldier_dead) return false;
    health_value = util::lose_health(health_value, loss);
    return after_hit(clip, clip_speed);
}

bool enemy_controller::after_hit(int clip, std::optional<float> clip_speed) {
    util::show_health(w(), health_dis_contrl, health_value);
    bleed();
    if (health_value > 0) return false;
    // Set ahead of the clip so that update() returns early from now on and keep_playing() cannot
    // restart a clip over the death.
    is_dead = true;
    play_death_clip(clip, damage_fade, clip_speed);
    die();
    return true;
}

void enemy_controller::bleed() {
    if (engine::object* at = blood_ins_pos.get()) util::spawn_effect(w(), blood, at->position());
}

// ---- projectiles touching the soldier -------------------------------------------------------

void enemy_controller::on_trigger_enter(engine::collider& other) {
    engine::object& projectile = other.object();
    if (!projectile.compare_tag(tag::Bullet)) return;
    // Unlike the messages, a contact still hurts a dead soldier (it never dies twice).
    const projectile_damage* carried = projectile.get<projectile_damage>();
    // A projectile without projectile_damage costs a flat 50 and can never set off the blast
    // below, which also needs carried.
    int loss = carried ? carried->contact_damage() : plain_projectile_damage;
    health_value = util::lose_health(health_value, loss);
    util::show_health(w(), health_dis_contrl, health_value);
    // Strictly above 80: a rocket doing 80 hurts only the soldier it touched, one doing 81 also
    // blasts the others. This happens whether or not this soldier dies.
    if (carried && loss > heavy_rocket_damage) blast_other_soldiers();
    bleed();
    if (health_value > 0 || is_soldier_dead) return;
    is_dead = true;
    if (engine::animation* a = anim.get()) a->stop();
    play_death_clip(death_clip, contact_fade, {});
    die();
    projectile.send(msg::Active);
}

void enemy_controller::blast_other_soldiers() {
    const engine::vec3 here = owner().position();
    // Sends the blast to every tagged soldier and leaves the 15 unit limit to each one's
    // explode(). That method never calls back here, so one rocket does not start a chain of
    // blasts.
    for (const engine::handle& h : w().find_all_with_tag(tag::enemy_soldier)) {
        engine::object* soldier = h.get();
        if (soldier && soldier != &owner()) soldier->send(msg::explode, here);
    }
}

// ---- death ----------------------------------------------------------------------------------

void enemy_controller::play_death_clip(int clip, float fade, std::optional<float> speed) {
    // A bad index costs only the clip: the callers go on to die() regardless.
    if (clip < 0 || clip >= static_cast<int>(animations.size())) {
        engine::log("enemy_controller on \"" + owner().name() + "\": no clip at index " + std::to_string(clip));
        return;
    }
    current_animation = animations[static_cast<std::size_t>(clip)];
    engine::animation* a = anim.get();
    if (!a) return;
    if (speed)
        if (engine::animation_state* s = a->state(current_animation)) s->speed = *speed;
    a->cross_fade(current_animation, fade);
}

void enemy_controller::die() {
    is_soldier_dead = true;
    // The new tag takes the body out of later searches for enemy_soldier during the four seconds
    // before it is removed.
    owner().set_tag(tag::dead_soldier);
    util::count_kill(w());
    w().destroy(owner(), removal_delay);
}

}  // namespace game
