#include "enemies/enemy_damage.hpp"

#include "enemies/enemy_util.hpp"
#include "enemies/enemy_weapon_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
namespace util = enemy_util;

namespace {
constexpr const char* movement1 = "enemy_movement1";
constexpr const char* movement2 = "enemy_movement2";
constexpr const char* attacking = "enemy_attacking_1";

// Runs `op` on the movement behaviour of that type when it is enabled on an active soldier.
void call_if_active(const engine::object& soldier, const char* type, engine::name_id op) {
    if (engine::behaviour* b = util::active_behaviour(soldier, type)) util::call(*b, op);
}
}  // namespace

const engine::message_table& enemy_damage::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_damage::damage_is>(msg::damage_is),
        engine::receive<&enemy_damage::die_with_air_strike>(msg::die_with_air_strike),
        engine::receive<&enemy_damage::die_with_barrel_explosion>(msg::die_with_barrel_explosion),
        engine::receive<&enemy_damage::start_shooting>(msg::start_shooting),
        engine::receive<&enemy_damage::golden_shot_stop_navmesh_agent>(msg::golden_shot_stop_navmesh_agent),
        engine::receive<&enemy_damage::my_spawn_id>(msg::my_spawn_id),
        engine::receive<&enemy_damage::destroy_me>("destroy_me"),
    };
    return table;
}

void enemy_damage::start() { bind(); }

// A soldier may be hit or alarmed before its first frame (the frame it was created in), so
// every use binds what is still unbound.
void enemy_damage::bind() {
    if (!navmesh) navmesh = owner().get<engine::nav_agent>();
    if (!animator) animator = owner().get_in_children<engine::animator>();
}

void enemy_damage::damage_is(float damage) {
    if (is_dead) return;
    health_value = util::lose_health(health_value, util::whole_damage(damage));
    util::spawn_effect(w(), blood, owner().position());
    util::show_health(w(), health_dis_contrl, health_value);
    if (health_value <= 0) {
        is_dead = true;
        die();
    } else {
        play_hit_reaction();
    }
}

void enemy_damage::play_hit_reaction() {
    call_if_active(owner(), movement2, "hit_play_2"_n);
    call_if_active(owner(), attacking, "play_hit_2"_n);
}

void enemy_damage::die_with_air_strike() {
    damage_is(static_cast<float>(lethal_damage));
    util::spawn_effect(w(), air_strike_explosion, owner().position());
}

void enemy_damage::die_with_barrel_explosion() {
    damage_is(static_cast<float>(lethal_damage));
    util::spawn_effect(w(), barrel_explosion, owner().position());
}

void enemy_damage::start_shooting() {
    // A soldier that carries a weapon opens fire once alarmed.
    if (auto* weapon = owner().get_in_children<enemy_weapon_controller>()) weapon->start_firing();
    if (engine::behaviour* m1 = util::find_behaviour(owner(), movement1)) {
        util::call(*m1, msg::start_firing);
        bind();
        if (animator) animator->set_bool("scared_run", true);
    }
    call_if_active(owner(), movement2, "start_action"_n);
}

void enemy_damage::golden_shot_stop_navmesh_agent() {
    call_if_active(owner(), movement2, "stop_movement"_n);
    call_if_active(owner(), attacking, "stop_movement"_n);
}

void enemy_damage::die() {
    engine::object& me = owner();
    // Every place a dying soldier holds is freed at once, so the places in use never outnumber
    // the soldiers alive (the rifleman stays enabled: it stops itself on its next frame).
    call_if_active(me, movement1, msg::release_position);
    call_if_active(me, movement2, msg::release_position);
    call_if_active(me, attacking, msg::release_position);
    for (const char* type : {movement2, attacking})
        if (engine::behaviour* b = util::active_behaviour(me, type)) b->set_enabled(false);
    bind();
    if (navmesh) navmesh->set_enabled(false);
    if (animator) animator->set_bool("died", true);
    if (auto* weapon = me.get_in_children<enemy_weapon_controller>()) weapon->set_enabled(false);
    me.set_tag(tag::dead_soldier);
    util::count_kill(w());
    if (engine::object* voice = w().find_with_tag(tag::interactive_sound)) voice->send(msg::play_you_spotted);
    invoke("destroy_me"_n, removal_delay);
}

void enemy_damage::destroy_me() { w().destroy(owner()); }

}  // namespace game
