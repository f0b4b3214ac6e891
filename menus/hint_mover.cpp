/*
 * Moves its own object a step closer to the held enemy each frame and destroys that object on
 * arrival or once the handle gives no enemy.
 */
#include "menus/hint_mover.hpp"

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& hint_mover::message_table_of() {
    static const engine::message_table t{engine::receive<&hint_mover::get_enemy_obj>(msg::get_enemy_obj)};
    return t;
}

void hint_mover::update() {
    engine::object& marker = owner();
    engine::object* enemy = enemy_player.get();
    if (!enemy) {
        w().destroy(marker);
        return;
    }
    float dt = w().time().delta_time();
    engine::vec3 target = enemy->position();
    marker.set_position(engine::move_towards(marker.position(), target, speed * dt));
    marker.set_rotation(marker.rotation() * engine::euler({spin_degrees_per_second * dt, 0, 0}));
    // The exact comparison relies on move_towards landing on the target itself when less than one
    // step is left.
    if (marker.position() == target) w().destroy(marker);
}

}  // namespace game
