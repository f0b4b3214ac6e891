/*
 * Routes the my_spawn_id message to the setter of my_id, which stays 0 until one arrives.
 */
#include "enemies/enemy_properties.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& enemy_properties::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_properties::my_spawn_id>(msg::my_spawn_id),
    };
    return table;
}

}  // namespace game
