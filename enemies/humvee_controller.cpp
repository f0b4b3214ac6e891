/*
 * Drives to an end point chosen by spawn index, halts short of it and tells the weapon to fire.
 * start reads the index, so set_spawn_id must come first; it also settles target_point and the
 * stopping distance. update then measures the distance until arrive ends the drive. damage and
 * explode both lead to destroy, which counts the loss and leaves a wreck when one is set.
 */
#include "enemies/humvee_controller.hpp"

#include "enemies/class_of_trans.hpp"
#include "enemies/enemy_util.hpp"
#include "enemies/vehicle_util.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/GameManager.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& humvee_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&humvee_controller::set_spawn_id>(msg::set_spawn_id),
        engine::receive<&humvee_controller::damage>(msg::damage),
        engine::receive<&humvee_controller::explode>(msg::explode),
    };
    return table;
}

void humvee_controller::start() {
    is_destroyed = false;
    start_pos_script = mission_util::find_tagged<class_of_trans>(w(), tag::humvee_spawn_pos);
    end_pos_script = mission_util::find_tagged<class_of_trans>(w(), tag::humvee_end_pos);
    max_start_pos = vehicle_util::point_count(w(), tag::humvee_spawn_pos);
    max_end_pos = vehicle_util::point_count(w(), tag::humvee_end_pos);
    agent = owner().get<engine::nav_agent>();
    const engine::object* end = vehicle_util::pick_point(w(), tag::humvee_end_pos, my_pos_id, type_name).get();
    // With no end point the target is the humvee's own position, so the first distance check
    // already counts as arrival.
    target_point = end ? end->position() : owner().position();
    engine::nav_agent* a = agent.get();
    if (a) {
        a->set_destination(target_point);
        a->speed = w().rng().range(7.0f, 9.0f);
    } else {
        engine::log("humvee_controller on \"" + owner().name() + "\": no navigation agent; it stays where it is");
    }
    is_moving = true;
    // A whole number from 5 to 14, since the upper bound is excluded.
    stopping_distance = static_cast<float>(w().rng().range(5, 15));
}

void humvee_controller::update() {
    // The counter moves only while driving, and the distance is tested on every fifth such frame.
    if (!is_moving || ++counter < frames_per_check) return;
    counter = 0;
    if (engine::distance(owner().position(), target_point) <= stopping_distance) arrive();
}

void humvee_controller::arrive() {
    // The agent's own destination is target_point itself, still up to stopping_distance ahead, so
    // without this it would drive on.
    if (engine::nav_agent* a = agent.get()) a->stop();
    is_moving = false;
    if (const engine::object* gun = weapon.get()) gun->send(msg::start_firing);
}

void humvee_controller::damage(int amount) {
    if (vehicle_util::falls_to_damage(total_health, is_destroyed, amount)) destroy(true);
}

void humvee_controller::explode() {
    if (!is_destroyed) destroy(false);
}

void humvee_controller::destroy(bool with_explosion) {
    is_destroyed = true;
    ++GameManager::humvee_destroyed;
    engine::object& self = owner();
    // The wreck copies position and angles from the humvee, so it is made before the humvee is
    // destroyed.
    if (const engine::object* wreck = destroyed_car.get()) {
        engine::object& left = w().instantiate(*wreck, self.position(), engine::quat::identity());
        left.set_local_euler_angles(self.local_euler_angles());
    }
    if (with_explosion) enemy_util::spawn_effect(w(), air_strike_explosion, self.position());
    w().destroy(self);
}

}  // namespace game
