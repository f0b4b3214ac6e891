/*
 * Stages a bird's attack on the player and takes it back. Starting it records the attacker, turns
 * and locks the player's view, slows time and launches a routine that waits frame by frame for the
 * fade, then orders the strike and puts the gun away. Stopping it undoes those steps, but only for
 * the bird recorded in enemy_anim.
 */
#include "enemies/enemy_effect_controller.hpp"

#include "engine/anim/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "presentation/fade_in_out.hpp"
#include "rifle/MouseLook.hpp"

namespace game {

const engine::message_table& enemy_effect_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_effect_controller::start_the_effect>(msg::start_the_effect),
        engine::receive<&enemy_effect_controller::stop_the_effect>(msg::stop_the_effect),
    };
    return table;
}

// Runs again at each attack, so whatever was not found at start gets another try. The player is
// looked up first because touch_script is searched for in the player's children.
void enemy_effect_controller::bind() {
    if (!player_obj)
        if (engine::object* p = w().find_with_tag(tag::Player)) player_obj = p->self();
    if (!touch_script)
        if (engine::object* p = player_obj.get()) touch_script = p->get_in_children<MouseLook>();
    if (!fade_inout_script)
        if (engine::object* f = fade_in_object.get()) fade_inout_script = f->get<fade_in_out>();
}

void enemy_effect_controller::start_the_effect(engine::animation* attacker) {
    bind();
    if (!attacker) {
        engine::log("enemy_effect_controller: \"start_the_effect\" without the attacker's clips");
        return;
    }
    enemy_anim = attacker;
    if (engine::object* f = fade_in_object.get()) f->set_active(true);
    engine::object& bird = attacker->owner();
    if (engine::object* p = player_obj.get()) p->look_at(bird.position());
    if (MouseLook* look = touch_script.get()) look->set_enabled(false);
    w().time().set_time_scale(slow_motion);
    start_routine(wait_for_fade(bird.root().self()));
}

engine::routine enemy_effect_controller::wait_for_fade(engine::handle attacker) {
    for (;;) {
        // A bird brought down meanwhile strikes no more.
        const engine::object* bird = attacker.get();
        // The handle is the bird's root. Once that is gone or has lost the enemy_soldier tag, the
        // routine ends before the strike is ordered and before the gun is touched.
        if (!bird || !bird->compare_tag(tag::enemy_soldier)) co_return;
        const fade_in_out* fade = fade_inout_script.get();
        // Below 1 the wait goes on for another frame; a missing fade also ends it, so the attack
        // cannot hang.
        if (!fade || fade->incrementStep >= 1) break;
        co_await engine::next_frame{};
    }
    if (!fade_inout_script) engine::log("enemy_effect_controller: no fade to wait for; the bird strikes at once");
    w().send(attacker, msg::start_killing_player);
    w().send(player_obj, msg::hide_gun);
    gun_put_away = true;
}

void enemy_effect_controller::stop_the_effect(engine::animation* attacker) {
    if (attacker != enemy_anim.get()) return;  // another bird's effect runs on
    // Cleared so that a second stop from the same bird fails the test above and changes nothing.
    enemy_anim = nullptr;
    w().time().set_time_scale(1);
    if (engine::object* f = fade_in_object.get()) f->set_active(false);
    if (MouseLook* look = touch_script.get()) look->set_enabled(true);
    // An effect stopped during the fade has not hidden the gun yet, so there is nothing to bring
    // back.
    if (gun_put_away) w().send(player_obj, msg::show_gun);
    gun_put_away = false;
}

}  // namespace game
