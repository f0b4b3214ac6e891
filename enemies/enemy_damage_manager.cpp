/*
 * Subtracts each reported damage from a running total and destroys the owner at zero or below,
 * with a pending-removal check so that further hits do not request it again.
 */
#include "enemies/enemy_damage_manager.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& enemy_damage_manager::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_damage_manager::damage_is>(msg::damage_is),
    };
    return table;
}

void enemy_damage_manager::damage_is(float damage) {
    total_health -= damage;
    if (total_health <= 0 && !owner().removal_pending()) w().destroy(owner());
}

}  // namespace game
