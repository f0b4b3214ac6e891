#pragma once
// The view controller under the player: adds what the rifle does to the view. Each frame the
// shot's kick decays (through the scope fast enough to see the hit), the aim drifts in the
// scope's figure-of-eight while zoomed (scaled by the breath value; see scope_sway) and the
// result turns FPSmain; each physics step the view camera bobs and the bolt's roll fades out.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "rifle/scope_sway.hpp"

namespace game {

class FPSController : public engine::behaviour_of<FPSController> {
public:
    static constexpr const char* type_name = "FPSController";

    engine::ref<engine::camera> FPSCamera;  // unset: the first camera on this object or below
    engine::handle FPSmain;                 // unset: this object
    engine::ref<engine::camera> GunView;    // draws the rifle model
    // Panels that, while one is shown, lower the rifle out of their way (the start, pause and end
    // panels, the store, the dialogs): nothing of the rifle is drawn over their buttons.
    std::vector<engine::handle> covering_panels;
    float minimumX = -360, maximumX = 360;
    float minimumY = -60, maximumY = 60;
    float delayMouse = 3;
    float noiseX = 0.1f, noiseY = 0.1f;
    bool Noise = false;  // scope sway, on exactly while zoomed
    bool sway_on = true;  // the player's setting; off, the scope holds still
    float plain_fov = 60;  // the view's field unzoomed, taken on the first frame
    float rotationX = 0, rotationY = 0, rotationXtemp = 0, rotationYtemp = 0;
    engine::quat originalRotation{};
    float noisedeltaX = 0, noisedeltaY = 0;  // the drift of the figure-of-eight now, degrees
    float stunY = 0;  // view kick in degrees, added to the pitch
    float breathHolderValtarget = 1;
    float breathHolderVal = 1;
    engine::vec3 rotationDif{};   // change of the view camera's Euler angles over the last frame
    engine::vec3 lastRotation{};
    engine::vec3 localCameraPositionTemp{};
    engine::quat localCameraRotationTemp{};
    engine::vec3 localCameraRotationOffset{};  // camera roll of the bolt, fading back to 0

    // Aim input and movement of the first-person motor; nothing in the game supplies them.
    engine::vec2 mouseDirection{};
    float sensitivityX = 15, sensitivityY = 15;
    float sensitivityXMult = 1, sensitivityYMult = 1;
    engine::vec3 direction{};
    engine::vec3 positionDif{};
    engine::ref<engine::character_controller> motor;  // the player's; taken on the first frame
    scope_sway::breath breath;

    // Speed of the player's character motor (the player never walks, so 0 in practice).
    float motor_speed() const;

    void start() override;
    void update() override;
    void fixed_update() override;
    void on_gui() override;  // after the taps of the frame, before it is drawn

    // Shows or hides the rifle-model camera.
    void HideGun(bool visible);
    // The HOLD BREATH control: steadies the scope for a while, from a steady breath only.
    void hold_breath();
    // The player's damage the drift grows with (0 without a health behaviour).
    float player_damage() const;

    // An angle below -360 gains 360, above 360 loses 360, then it is clamped.
    static float ClampAngle(float angle, float min, float max);
    // The drag wobble step of the look controller: moves delta toward strength x wave x r / 5.
    static float noise_step(float delta, float strength, float wave, int r, float time_scale);

    static const engine::message_table& message_table_of();

private:
    bool gun_shown_ = true;  // as HideGun last asked
    bool lowered_ = false;   // a covering panel is up
    void show_gun_view();

private:
    engine::object& view_object() const;
    void sway();
    void settle_kick();
    engine::handle health_;  // the player's health behaviour's object
};

}  // namespace game
