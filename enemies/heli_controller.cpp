/*
 * Passes through three stages: flying in, turning to the player, then staying in place after the
 * weapon object is told to fire. update picks the stage from flying and need_rotation. The spawn
 * index must arrive before start, which reads it once to choose the hover point. damage and
 * explode can end any stage, and both go through destroy.
 */
#include "enemies/heli_controller.hpp"

#include "enemies/class_of_trans.hpp"
#include "enemies/enemy_util.hpp"
#include "enemies/vehicle_util.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& heli_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&heli_controller::my_spawn_id>(msg::my_spawn_id),
        engine::receive<&heli_controller::damage>(msg::damage),
        engine::receive<&heli_controller::explode>(msg::explode),
    };
    return table;
}

void heli_controller::start() {
    if (engine::object* p = w().find_with_tag(tag::Player)) player = p->self();
    temp_target = vehicle_util::pick_point(w(), tag::heli_dest_pos, my_pos_id, type_name);
    total_health = full_health;
    flying = true;
}

void heli_controller::update() {
    if (flying) fly();
    else if (need_rotation) turn_to_player();
}

void heli_controller::fly() {
    engine::object& self = owner();
    const engine::object* target = temp_target.get();
    engine::vec3 goal = target ? target->position() : self.position();
    engine::vec3 to_goal = goal - self.position();
    // A direction needs a non-zero vector, so the turn is skipped on top of the goal. Movement
    // below follows the heading, not the goal, so the path curves in.
    if (engine::length(to_goal) > 1e-4f)
        self.set_rotation(engine::slerp(self.rotation(), engine::look_rotation(engine::normalize(to_goal)), turn_in_flight));
    self.translate(self.forward() * (speed * w().time().delta_time()));
    need_rotation = true;
    ++counter;
    // Flight lasts at least seven frames, even for a helicopter created within 20 units of its
    // goal.
    if (counter >= first_arrival_frame && engine::distance(self.position(), goal) < arrival_distance) flying = false;
}

void heli_controller::turn_to_player() {
    engine::object& self = owner();
    const engine::object* p = player.get();
    if (!p) return;
    engine::vec3 to_player = p->position() - self.position();
    if (engine::length(to_player) < 1e-4f) return;
    engine::vec3 dir = engine::normalize(to_player);
    engine::quat facing = engine::look_rotation(dir);
    self.set_rotation(engine::slerp(self.rotation(), facing, turn_toward_player));
    // A dot product of 0.95 is about 18 degrees. Within that the rest of the turn is made at once,
    // and clearing need_rotation makes start_firing go out a single time.
    if (engine::dot(dir, self.forward()) <= facing_dot) return;
    self.set_rotation(facing);
    need_rotation = false;
    if (const engine::object* gun = weapon.get()) gun->send(msg::start_firing);
}

void heli_controller::damage(int amount) {
    if (vehicle_util::falls_to_damage(total_health, is_destroyed, amount)) destroy(true);
}

void heli_controller::explode() {
    if (!is_destroyed) destroy(false);
}

void heli_controller::destroy(bool with_explosion) {
    // Set first, so an explode that still arrives before the object is gone does not count it
    // twice.
    is_destroyed = true;
    ++GameManager::heli_destroyed;
    if (with_explosion) enemy_util::spawn_effect(w(), air_strike_explosion, owner().position());
    w().destroy(owner());
}

}  // namespace game
