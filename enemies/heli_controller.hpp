#pragma once
// A helicopter: flies in along its heading to the hover point of its spawn index, turns to
// face the player and opens fire through its weapon object. Falls to damage below 0 health or
// to a rocket's "explode"; each destruction counts once in GameManager::heli_destroyed.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class heli_controller : public engine::behaviour_of<heli_controller> {
public:
    static constexpr const char* type_name = "heli_controller";

    engine::handle player;  // the object tagged "Player"
    bool flying = false;
    int counter = 0;  // frames flown; never reset
    bool need_rotation = false;
    bool is_destroyed = false;
    int total_health = full_health;
    int my_pos_id = -1;  // spawn index
    engine::handle temp_target;  // the hover point
    engine::handle weapon;
    engine::handle air_strike_explosion;  // template

    void start() override;
    void update() override;

    void my_spawn_id(int index) { my_pos_id = index; }
    void damage(int amount);
    void explode();

    static const engine::message_table& message_table_of();

    static constexpr int full_health = 24;
    static constexpr float speed = 8.0f;
    static constexpr float turn_in_flight = 0.03f;  // share of the remaining turn per frame
    static constexpr float turn_toward_player = 0.06f;
    static constexpr int first_arrival_frame = 7;
    static constexpr float arrival_distance = 20.0f;
    static constexpr float facing_dot = 0.95f;

private:
    void fly();
    void turn_to_player();
    void destroy(bool with_explosion);
};

}  // namespace game
