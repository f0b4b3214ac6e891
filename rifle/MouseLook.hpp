#pragma once
// The look controller on the player: a finger dragged anywhere on the screen turns the whole
// player, by a sensitivity proportional to the field of view (the same drag moves the
// crosshair the same distance zoomed or not). A mission opens with a swing to the level's start
// heading, after which the level's limits hold. Aims only while the HUD's mode is "playing".

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "mission/InGameGUI.hpp"

namespace engine {
struct touch;
}

namespace game {

class MouseLook : public engine::behaviour_of<MouseLook> {
public:
    static constexpr const char* type_name = "MouseLook";

    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    static inline float sensitivity = 1;  // the player's aim setting

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15, sensitivityY = 15;  // degrees per pixel, from the field of view
    float minimumX = -360, maximumX = 360;
    float minimumY = -60, maximumY = 60;
    float rotationY = 0, rotationX = 0;
    float rotationXtemp = 0, rotationYtemp = 0;
    float noiseX = 0.1f, noiseY = 0.1f;
    float noisedeltaX = 0, noisedeltaY = 0;
    bool is_flag_ignore_limit = false;  // the opening swing is over
    float start_x_rot_value = 35;
    float x_max_limit = 0, x_min_limit = 0, y_min_limit = 0, y_max_limit = 0;
    engine::ref<InGameGUI> gui_script;
    engine::handle slider_obj;  // the zoom slider
    engine::handle slider_tex;  // its touch area
    int slider_finger_id = -1;

    static constexpr float swing_speed = 300;  // degrees per second toward the start heading
    static constexpr float fov_per_sensitivity = 600;

    void start() override;
    void fixed_update() override;

private:
    void opening_swing(float dt, float s);
    void drag(float dt, float s);
    bool on_zoom_slider(const engine::touch& t) const;
    void follow_targets(float s);
    void turn_player(const engine::vec3& euler_target, float fraction);
};

}  // namespace game
