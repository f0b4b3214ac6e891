/*
 * Flies the jet along a straight line through the player's position and sets off the strike in its
 * first moving frame. start fixes both ends of the line and schedules make_runable; once that has
 * set can_move, update moves the jet and starts destroy_all_enemies a single time, guarded by
 * call_destruction.
 */
#include "survival/air_strike_movement.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& air_strike_movement::message_table_of() {
    static const engine::message_table table{
        engine::receive<&air_strike_movement::make_runable>("make_runable"),
    };
    return table;
}

void air_strike_movement::start() {
    engine::object& jet = owner();
    if (const engine::object* p = w().find_with_tag(tag::Player)) {
        player_trans = p->self();
        engine::vec3 at = p->position();
        // The world's forward in the jet's own axes: for a jet turned toward the player from
        // its left, (-1, 0, 0).
        engine::vec3 d = engine::inverse(jet.rotation()) * engine::vec3::forward();
        // The line is 50 + 150 = 200 units long, about 1.7 s at full speed, so with the wait the
        // flight ends some 3.2 s after start, well within life.
        start_pos = at - d * lead_in;
        final_pos = at + d * run_out;
        jet.set_position(start_pos);
        jet.look_at(at);
        w().send_to_tagged(tag::interactive_sound, msg::play_request_air_support, {}, true);
        invoke("make_runable"_n, wait_before_flight);
    } else {
        engine::log("Player not found");
    }
    // Outside the branch, so a jet that found no player is removed too.
    w().destroy(jet, life);
}

void air_strike_movement::update() {
    if (!can_move || !player_trans.get()) return;
    engine::object& jet = owner();
    jet.set_position(engine::move_towards(jet.position(), final_pos, speed * w().time().delta_time()));
    if (call_destruction) return;
    call_destruction = true;
    start_routine(destroy_all_enemies());
}

engine::routine air_strike_movement::destroy_all_enemies() {
    // The list is taken once, and soldiers can vanish during the waits, so each handle is checked
    // again when its turn comes. A vanished one still costs its interval: 10 soldiers put the
    // vehicles' damage about 1 s after the start.
    for (const engine::handle& soldier : w().find_all_with_tag(tag::enemy_soldier)) {
        if (soldier.get()) w().send(soldier, msg::die_with_air_strike, {}, true);
        co_await engine::wait_seconds{kill_interval};
    }
    w().send_to_all_tagged(tag::Enemy, msg::damage, vehicle_damage);
}

}  // namespace game
