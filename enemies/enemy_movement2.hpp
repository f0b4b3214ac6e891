#pragma once
// The patrol rifleman's calm phase: he walks slowly from one wandering position to another and
// plays one of three idles at each. A hit makes him flinch, an alarm startles him; after the
// reaction he hands over to his attack phase (enemy_attacking_1), which this behaviour enables
// as it disables itself. He moves on a navigation agent and follows his state graph by the
// names of the states he expects.

#include <string>
#include <vector>

#include "enemies/expected_state.hpp"
#include "enemies/position_distributor.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class enemy_movement2 : public engine::behaviour_of<enemy_movement2>, public position_taker {
public:
    static constexpr const char* type_name = "enemy_movement2";

    engine::ref<engine::animator> anim_controller;
    engine::ref<engine::nav_agent> agent;
    engine::ref<position_distributor> normal_pos_distributor;  // on "dest_wand"
    int mover_pos_number = -1;  // the wandering position held
    engine::handle target_transform;
    bool is_normal_moving = false;
    std::vector<std::string> states{"idle_state", "hit_state", "first_reaction_state", "hit_state_2"};
    expected_state tracking;
    bool is_chukanna = false;  // the startled reaction has been played
    bool is_hitted = false;
    int counter = 0;           // fifth-frame counter of the arrival check
    bool golden_bullet_start = false;

    void awake() override { bind(); }
    void start() override;
    void update() override;
    void on_destroy() override { release_position(); }

    void request_for_next_pos();
    void next_pos_is(const engine::handle& position, int index) override;
    void start_action();
    void hit_play_2();
    void stop_movement();
    void release_position();

    static const engine::message_table& message_table_of();

    static constexpr float arrival_distance = 0.2f;
    static constexpr float idle_speed = 0.1f, walk_speed = 0.2f, idle_below = 0.11f;

private:
    void bind();
    void end_of_state(const std::string& s);
    void startle();
    void hand_over();
    void halt_if_moving();
    void set_float(const char* p, float v);
    void set_bool(const char* p, bool v);
    float mover_speed() const;
};

}  // namespace game
