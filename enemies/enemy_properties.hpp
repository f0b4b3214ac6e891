#pragma once
// Keeps the index of the spawn point its enemy was created at ("my_spawn_id").

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class enemy_properties : public engine::behaviour_of<enemy_properties> {
public:
    static constexpr const char* type_name = "enemy_properties";

    int my_id = 0;

    void my_spawn_id(int id) { my_id = id; }

    static const engine::message_table& message_table_of();
};

}  // namespace game
