#pragma once
// A plain destructible target: "damage_is" wears its health down and at zero or below the
// object is removed at once. It is not a soldier: no retag, no kill counted.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class enemy_damage_manager : public engine::behaviour_of<enemy_damage_manager> {
public:
    static constexpr const char* type_name = "enemy_damage_manager";

    float total_health = 100.0f;

    void damage_is(float damage);

    static const engine::message_table& message_table_of();
};

}  // namespace game
