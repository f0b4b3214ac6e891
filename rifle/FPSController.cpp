/*
 * Builds the view's rotation each frame from the scope's drift and the shot's kick, and moves the
 * camera itself on each physics step. start records the rest pose and the unzoomed field that the
 * later calls measure against, so it has to run first. update settles the kick, takes the drift,
 * eases toward it and only then writes the rotation. The rifle feeds this through stunY and the
 * shared Gun::Zooming flag. HideGun and on_gui each keep one condition, and show_gun_view joins
 * them.
 */
#include "rifle/FPSController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/sway_setting.hpp"
#include "engine/store/store_service.hpp"
#include "rifle/Gun.hpp"
#include "rifle/rifle_physics.hpp"
#include "survival/player_damage_controller.hpp"
#include "rifle/rifle_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using engine::quat;
using engine::vec3;

// Only one turn is taken off: 370 becomes 10, while 800 becomes 440 and then stops at max. Exactly
// 360 or -360 is left as it is.
float FPSController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return rifle_util::clamp(angle, min, max);
}

// At time scale 1 a hundredth of the gap is closed per call: delta 0, strength 10, wave 1 and r 5
// aim at 10 and return 0.1. At time scale 0 delta stays put.
float FPSController::noise_step(float delta, float strength, float wave, int r, float time_scale) {
    return delta + time_scale * (strength * wave * static_cast<float>(r) / 5.0f - delta) / 100.0f;
}

void FPSController::start() {
    if (!FPSCamera) FPSCamera = owner().get_in_children<engine::camera>();
    if (engine::camera* cam = FPSCamera.get()) {
        localCameraPositionTemp = cam->owner().local_position();
        localCameraRotationTemp = cam->owner().local_rotation();
    }
    motor = owner().get_in_parent<engine::character_controller>();
    rifle_physics::freeze_rotation(owner());
    originalRotation = owner().local_rotation();
    if (engine::camera* cam = FPSCamera.get()) plain_fov = cam->field_of_view;
    // The handle is to the object that carries the health behaviour, so player_damage looks the
    // behaviour up again on each call.
    if (auto* health = owner().root().get_in_children<player_damage_controller>()) health_ = health->owner().self();
    sway_on = sway_setting::on(engine::store_of(w()));
}

engine::object& FPSController::view_object() const {
    engine::object* main = FPSmain.get();
    return main ? *main : owner();
}

void FPSController::sway() {
    engine::camera* cam = FPSCamera.get();
    // Only the drift is zeroed here; update then eases the view back to centre instead of snapping
    // it.
    if (!Noise || !sway_on || !cam) {
        noisedeltaX = 0;
        noisedeltaY = 0;
        return;
    }
    float a = scope_sway::amplitude(cam->field_of_view, plain_fov, player_damage());
    engine::vec2 drift = scope_sway::figure_eight(w().time().time(), a);
    noisedeltaX = drift.x;
    noisedeltaY = drift.y;
}

float FPSController::player_damage() const {
    const engine::object* o = health_.get();
    const auto* health = o ? o->get<player_damage_controller>() : nullptr;
    return health ? health->overall_damage : 0.0f;
}

// Through the scope the kick is gone within the settling time, so the player sees his hit;
// the plain view keeps its slow decay of a twentieth a frame.
void FPSController::settle_kick() {
    // Unscaled time keeps the scoped kick as short in slow motion as at full speed. The other
    // branch works per frame: 10 goes to 9.5, then 9.025.
    if (Gun::Zooming) stunY *= scope_sway::kick_left(w().time().unscaled_delta_time());
    else stunY += (0 - stunY) / 20.0f;
}

void FPSController::hold_breath() {
    if (breath.hold(w().time().time())) w().send_to_tagged(tag::interactive_sound, msg::play_click_sound, {}, true);
}

void FPSController::update() {
    float s = w().time().time_scale();
    settle_kick();
    sway();
    // The drift is where the aim is pulled to, the breath its size; the view eases after it.
    rotationXtemp = noisedeltaX * breathHolderVal;
    rotationYtemp = noisedeltaY * breathHolderVal;
    // With delayMouse 3 a third of the gap closes each frame: from 0 toward 3 the value goes to 1,
    // then 1.67. A time scale of 0 holds the view still. delayMouse must not be 0.
    rotationX += s * (rotationXtemp - rotationX) / delayMouse;
    rotationY += s * (rotationYtemp - rotationY) / delayMouse;
    if (rotationX >= 360.0f || rotationX <= -360.0f) {
        rotationX = 0;
        rotationXtemp = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

    quat yaw = engine::angle_axis(rotationX, vec3::up());
    // The kick joins after the pitch was clamped and is never stored in rotationY. It can
    // therefore pass the limit (60 plus a kick of 10 gives 70), and the view returns to the same
    // aim as it decays.
    quat pitch = engine::angle_axis(rotationY + stunY, vec3{-1, 0, 0});
    // Rebuilt from the starting rotation every frame, so nothing adds up from one frame to the
    // next.
    view_object().set_local_rotation(originalRotation * yaw * pitch);

    float target = breathHolderValtarget * breath.factor(w().time().time());
    // A tenth of the gap per frame, so a held breath steadies the drift gradually; the new value
    // first counts in the next frame's drift.
    breathHolderVal += (target - breathHolderVal) / 10.0f;

    vec3 now = FPSCamera ? FPSCamera->owner().euler_angles_world() : vec3{};
    rotationDif = now - lastRotation;
    lastRotation = now;
}

void FPSController::fixed_update() {
    // Halving the speed puts the steps below at motor speeds above 6 and above 2.
    float v = motor_speed() / 2.0f;
    float frequency = 0, amplitude = 1;
    if (v > 3) {
        frequency = 1.8f;
        amplitude = 2;
    } else if (v > 1) {
        frequency = 1;
    }
    float k = 3.0f * w().time().fixed_delta_time();
    localCameraRotationOffset = rifle_util::follow(localCameraRotationOffset, vec3{}, k);

    engine::camera* cam = FPSCamera.get();
    if (!cam) return;
    engine::object& view = cam->owner();
    float t = w().time().time();
    // At rest the frequency is 0, so the cosine stays at 1 and the bob is a constant 0.3 upward,
    // not zero.
    vec3 bob{amplitude * 0.2f * std::sin(frequency * 5 * t), amplitude * 0.3f * std::cos(frequency * 10 * t), 0};
    view.set_local_position(rifle_util::follow(view.local_position(), localCameraPositionTemp + bob, k));
    quat target = engine::euler(engine::euler_angles(localCameraRotationTemp) + localCameraRotationOffset);
    view.set_local_rotation(rifle_util::follow(view.local_rotation(), target, k));
}

float FPSController::motor_speed() const {
    engine::character_controller* c = motor.get();
    return c ? engine::length(c->velocity()) : 0.0f;
}

void FPSController::HideGun(bool visible) {
    gun_shown_ = visible;
    show_gun_view();
}

void FPSController::on_gui() {
    bool covered = false;
    for (const engine::handle& h : covering_panels)
        if (engine::object* p = h.get(); p && p->active_in_hierarchy()) covered = true;
    if (covered == lowered_) return;
    lowered_ = covered;
    show_gun_view();
}

// Keeping the two conditions apart means that closing a panel does not bring back a rifle that
// HideGun has hidden.
void FPSController::show_gun_view() {
    if (engine::camera* cam = GunView.get()) cam->set_enabled(gun_shown_ && !lowered_);
}

const engine::message_table& FPSController::message_table_of() {
    static const engine::message_table t{
        engine::receive<&FPSController::HideGun>("HideGun"),
        engine::receive<&FPSController::hold_breath>("hold_breath"),
    };
    return t;
}

}  // namespace game
