#pragma once
// An attack bird. It flies from way-point to way-point of the level's bird container; the
// alarm sends it diving at where the player's eye was. Close to the eye it calls on the enemy
// effect controller (slow motion, fade, the player turned to face it); when the fade is
// complete it strikes, and the strike kills the player. It plays its clips by index: 1 flight,
// 2 dive, 3 strike, 4 after the kill.
//
// Birds are tagged "enemy_soldier": the alarms reach them, the mission is won only once they are
// down, and any hit brings one down (a bird has no health to wear away). A bird shot during
// its dive takes the effect back: time runs at its normal pace and the player looks about again.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animation;
}

namespace game {

class bird_movement_1 : public engine::behaviour_of<bird_movement_1> {
public:
    static constexpr const char* type_name = "bird_movement_1";

    std::vector<engine::handle> way_points;  // the container first, then all below it
    float speed = 4;
    float chasing_speed = 4;
    std::vector<std::string> animations;  // by index: 1 flight, 2 dive, 3 strike, 4 after the kill
    int animation_number = 0;
    engine::ref<engine::animation> anim;
    engine::handle player;
    int current_pt = -1;
    engine::vec3 current_target{};
    bool is_moving = false;
    bool attack_mode = false;
    bool is_effect_called = false;
    int frame_counter = 0;
    float damping = 0.9f;
    engine::vec3 final_target{};
    bool kill_the_player = false;
    float killing_progress = 0;
    bool player_killed = false;
    float kill_duration = 0.5f;
    engine::vec3 start_killing_pos{};
    bool is_shot_down = false;

    void start() override;
    void update() override;

    void start_shooting();
    void start_killing_player();
    void damage_is(float damage);  // any hit brings the bird down
    void shot_down();
    void destroy_me();

    static const engine::message_table& message_table_of();

    static constexpr float arrival_distance = 3.3f;
    static constexpr float effect_distance = 2.0f;
    static constexpr float dive_end_distance = 0.5f;
    static constexpr float removal_delay = 2.0f;
    static constexpr float fall_acceleration = 9.81f;

private:
    void read_speeds();
    void collect_way_points();
    void pick_next_way_point();
    void fly(float dt);
    void dive(float dt);
    void keep_clip_playing();
    void strike(float dt);
    void call_effect(engine::name_id what) const;
    const std::string* clip(int index) const;

    float fall_speed_ = 0;
};

}  // namespace game
