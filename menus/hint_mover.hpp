#pragma once
// A tutorial hint marker: it spins as it flies to its soldier at a steady speed and is gone on
// arrival, or as soon as the soldier is.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class hint_mover : public engine::behaviour_of<hint_mover> {
public:
    static constexpr const char* type_name = "hint_mover";
    static constexpr float spin_degrees_per_second = 100.0f;

    engine::handle enemy_player;
    float speed = 25.0f;  // units a second

    void get_enemy_obj(engine::handle enemy) { enemy_player = enemy; }
    void update() override;

    static const engine::message_table& message_table_of();
};

}  // namespace game
