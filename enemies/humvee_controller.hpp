#pragma once
// A humvee: drives on the navigation mesh to the end point of its spawn index, stops a random
// few units short of it and opens fire through its weapon object. Falls to damage below 0
// health or to a rocket's "explode", leaving its wreck; each destruction counts once in
// GameManager::humvee_destroyed.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class nav_agent;
}

namespace game {

class class_of_trans;

class humvee_controller : public engine::behaviour_of<humvee_controller> {
public:
    static constexpr const char* type_name = "humvee_controller";

    engine::ref<class_of_trans> start_pos_script;  // "humvee_spawn_pos"
    engine::ref<class_of_trans> end_pos_script;    // "humvee_end_pos"
    engine::ref<engine::nav_agent> agent;
    int max_start_pos = 0;
    int max_end_pos = 0;
    bool is_moving = false;
    engine::vec3 target_point{};
    int counter = 0;  // fifth-frame counter of the arrival check
    float stopping_distance = 0;
    bool is_destroyed = false;
    int total_health = 100;
    int my_pos_id = -1;  // spawn index
    engine::handle weapon;
    engine::handle destroyed_car;         // template of the wreck
    engine::handle air_strike_explosion;  // template

    void start() override;
    void update() override;

    void set_spawn_id(int index) { my_pos_id = index; }
    void damage(int amount);
    void explode();

    static const engine::message_table& message_table_of();

    static constexpr int frames_per_check = 5;

private:
    void arrive();
    void destroy(bool with_explosion);
};

}  // namespace game
