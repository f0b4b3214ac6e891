#pragma once
// An automatic weapon (a vehicle's gun, a rifleman's rifle): faces the player, arms itself when
// the player comes within range or on "start_firing", and from then on fires whenever its
// interval allows, bullets at a point near the player and, when it has rockets, a rocket now
// and then. It holds still and silent while the mission is not being played (and, on a
// soldier, while a kill-cam runs).

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace game {

class InGameGUI;

class enemy_weapon_controller : public engine::behaviour_of<enemy_weapon_controller> {
public:
    static constexpr const char* type_name = "enemy_weapon_controller";

    engine::handle player;  // the object tagged "Player"
    engine::vec3 player_pos{};
    int counter = 0;  // fifth-frame counter of the range check
    bool can_fire = false;
    float next_fire_time = 0;  // game time of the last shot
    float simple_fire_rate = 0;
    float rocket_fire_rate = 3;
    bool fire_rocket_on = false;
    int number_of_fire = 0;
    engine::ref<InGameGUI> gui_script;
    int bullet_counter = 0;
    float fire_rate = 0.04f;
    float min_distance = 0;  // firing range
    engine::handle bullet;   // template
    engine::handle bullet_pos;  // muzzle point
    engine::handle muzzle_flash;  // template, at the muzzle on each shot
    bool has_rocket = false;
    engine::handle rocket;  // template
    // A soldier's rifle holds its fire while a kill-cam runs, as every soldier does; a vehicle's
    // gun fires on.
    bool holds_for_kill_cam = false;

    void start() override;
    void update() override;
    void start_firing() { can_fire = true; }

    static const engine::message_table& message_table_of();

    static constexpr int frames_per_check = 5;
    static constexpr int bullets_per_mode = 50;
    static constexpr int rockets_per_mode = 1;

private:
    void check_range();
    void shoot();
    // After `limit` shots in the current mode the next mode is drawn, each with even odds.
    void can_fire_change(int limit);
    void set_mode(bool rockets);
    // The projectile template at the muzzle, aimed at a point near the player (and turned to it
    // when `face_aim`); one log line, and no shot, when the template or the muzzle is missing.
    void fire(const engine::handle& projectile, bool face_aim = false);

    bool reported_missing_ = false;
};

}  // namespace game
