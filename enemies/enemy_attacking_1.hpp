#pragma once
// The patrol rifleman's attack phase, enabled by his calm phase once he has reacted: he runs to
// an attacking position from the position distributor, rises from cover to fire a random number
// of shots at the player, one per entry into his firing state, crouches, and runs on to another
// attacking position, until he dies. A hit while running makes him flinch and run on; a hit
// while he stands and fires only flashes his hit flag.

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

class InGameGUI;

class enemy_attacking_1 : public engine::behaviour_of<enemy_attacking_1>, public position_taker {
public:
    static constexpr const char* type_name = "enemy_attacking_1";

    engine::handle animtor_obj;  // the animated body, turned to the player when firing
    engine::ref<engine::animator> anim_controller;
    engine::handle bullet;           // template
    engine::handle bullet_fire_pos;  // muzzle point
    engine::handle muzzle_flash;     // template, at the muzzle on each shot
    engine::handle cam_transform;    // the main camera, bound on the first frame
    int bullet_count = 0;
    engine::ref<engine::nav_agent> agent;
    engine::ref<position_distributor> pos_distributor;  // on "dest_wand"
    int mover_pos_number = -1;  // the attacking position held
    engine::handle target_transform;
    std::vector<std::string> states{"shooting_state", "crouch_state", "hit_state"};
    expected_state tracking;
    int counter = 0;  // fifth-frame counter of the arrival check
    bool is_running = false;
    int shoot_counter = 0;
    int max_shooting_allowed = 5;
    engine::handle player_transform;  // "Player", bound on the first frame
    bool golden_bullet_start = false;  // resumes the agent after the kill-cam when set

    void awake() override { bind(); }
    void start() override;
    void update() override;
    void on_destroy() override { release_position(); }

    void request_for_next_attacking_pos();
    void next_pos_is(const engine::handle& position, int index) override;
    void play_hit_2();
    void make_hit_false();
    void stop_movement();
    void release_position();

    static const engine::message_table& message_table_of();

    static constexpr float arrival_distance = 0.2f;
    static constexpr float hit_flash = 0.2f;  // seconds "being_hit" stays set while he stands

private:
    void bind();
    void arrive();
    void entered(const std::string& s);
    void end_of_state(const std::string& s);
    void face_player();
    void fire();
    void set_bool(const char* p, bool v);

    engine::ref<InGameGUI> hud_;
    bool reported_missing_ = false;
};

}  // namespace game
