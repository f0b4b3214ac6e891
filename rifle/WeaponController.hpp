#pragma once
// The player's second weapon: switches between the rifle (index 0) and the rocket launcher
// (index 1), shows the current weapon's model, turns the HUD's crosshair red over an enemy while
// the launcher is up, and fires the current launcher while a finger is on the fire button. On
// the desktop F fires and G changes the weapon.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/messages/message.hpp"

namespace game {

class InGameGUI;

class WeaponController : public engine::behaviour_of<WeaponController> {
public:
    static constexpr const char* type_name = "WeaponController";

    std::vector<engine::handle> weapon_models;  // one visible model per weapon
    std::vector<engine::handle> WeaponLists;    // the launcher object per weapon
    int CurrentWeapon = 0;
    engine::handle fire_btn;       // found as the object named "fire_btn"
    engine::handle change_weapon;  // the weapon-change button's image
    engine::ref<InGameGUI> gui_script;
    bool delay_in_start = false;
    float screen_width_mid = 0;
    float screen_height_mid = 0;
    engine::vec3 raycasting_screen_vector{};
    bool play_anim = true;
    std::vector<engine::name_id> change_btn_texs;  // button image per weapon

    void start() override;
    void update() override;

    void LaunchWeapon();
    void LaunchWeaponAt(int index);
    // The next weapon, wrapping after the launcher to the rifle (the G key and the HUD button).
    void change_weapon_pressed();

    static const engine::message_table& message_table_of();

    static constexpr int launcher_index = 1;
    static constexpr float ray_range = 1500;

private:
    void aim_crosshair(InGameGUI& gui);
    void read_fire_touches();
    void show_model(int index, bool on);
};

}  // namespace game
