#pragma once
// The air-strike jet: appears beside the player, waits 1.5 s (the radio call), then flies over
// at 120 units a second; as it starts, the soldiers present die one by one at 0.1 s intervals
// and then every vehicle takes 1000 damage. The jet is removed 8 s after it appeared.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace game {

class air_strike_movement : public engine::behaviour_of<air_strike_movement> {
public:
    static constexpr const char* type_name = "air_strike_movement";

    engine::handle player_trans;  // followed while it exists
    engine::vec3 start_pos{};
    engine::vec3 final_pos{};
    bool can_move = false;
    bool call_destruction = false;

    void start() override;
    void update() override;

    void make_runable() { can_move = true; }
    engine::routine destroy_all_enemies();

    static const engine::message_table& message_table_of();

    static constexpr float wait_before_flight = 1.5f;
    static constexpr float life = 8.0f;
    static constexpr float speed = 120.0f;
    static constexpr float lead_in = 50.0f;    // start, units before the player
    static constexpr float run_out = 150.0f;   // end, units past the player
    static constexpr float kill_interval = 0.1f;
    static constexpr int vehicle_damage = 1000;
};

}  // namespace game
