/*
 * Composes the view rotation from sway, smoothing and shot kick, and separately eases the camera
 * towards its resting pose. start records the resting pose and original rotation that later steps
 * build on. In update, sway moves the target angles, the real angles chase them, and stunY is
 * added only to the final pitch, so a kick never shifts the aim itself. fixed_update works on the
 * camera's local pose.
 */
#include "rifle/FPSController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "rifle/rifle_physics.hpp"
#include "rifle/rifle_util.hpp"

namespace game {

using engine::quat;
using engine::vec3;

float FPSController::ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off, and the clamp does the rest: with limits of -360 and 360, 370
    // becomes 10, but 800 becomes 440 and ends at 360.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return rifle_util::clamp(angle, min, max);
}

float FPSController::noise_step(float delta, float strength, float wave, int r, float time_scale) {
    // Closes a hundredth of the gap per call at normal speed: from 0 with strength 0.1, wave 1 and
    // r 10, the goal is 0.2 and the result 0.002.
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
}

engine::object& FPSController::view_object() const {
    engine::object* main = FPSmain.get();
    return main ? *main : owner();
}

void FPSController::sway(float s) {
    // Clearing the steps stops leftover sway from drifting the aim after zooming ends.
    if (!Noise) {
        noisedeltaX = 0;
        noisedeltaY = 0;
        return;
    }
    float t = w().time().time();
    int r1 = w().rng().range(-10, 10);
    int r2 = w().rng().range(-10, 10);
    noisedeltaX = noise_step(noisedeltaX, noiseX, std::cos(t), r1, s);
    noisedeltaY = noise_step(noisedeltaY, noiseY, std::sin(t), r2, s);
}

void FPSController::update() {
    float s = w().time().time_scale();
    // Loses a twentieth each frame: a kick of 10 goes to 9.5, then 9.025.
    stunY += (0 - stunY) / 20.0f;
    sway(s);
    rotationXtemp += noisedeltaX * breathHolderVal;
    rotationYtemp += noisedeltaY * breathHolderVal;
    // With delayMouse 3 a third of the gap closes per frame; a time scale of 0 holds the angle
    // still.
    rotationX += s * (rotationXtemp - rotationX) / delayMouse;
    rotationY += s * (rotationYtemp - rotationY) / delayMouse;
    // Angle and target are reset together; resetting one alone would make the view swing back
    // through a whole turn.
    if (rotationX >= 360.0f || rotationX <= -360.0f) {
        rotationX = 0;
        rotationXtemp = 0;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The target is held to the limits too, or it would run past them and have to come back before
    // the view moved.
    rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

    quat yaw = engine::angle_axis(rotationX, vec3::up());
    quat pitch = engine::angle_axis(rotationY + stunY, vec3{-1, 0, 0});
    view_object().set_local_rotation(originalRotation * yaw * pitch);

    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.0f;

    vec3 now = FPSCamera ? FPSCamera->owner().euler_angles_world() : vec3{};
    rotationDif = now - lastRotation;
    lastRotation = now;
}

void FPSController::fixed_update() {
    // The thresholds apply to half the speed, so the bob changes above 2 and above 6. At rest the
    // frequency is 0 and the bob is a constant (0, 0.3, 0).
    float v = motor_speed() / 2.0f;
    float frequency = 0, amplitude = 1;
    if (v > 3) {
        frequency = 1.8f;
        amplitude = 2;
    } else if (v > 1) {
        frequency = 1;
    }
    float k = 3.0f * w().time().fixed_delta_time();
    // Faded before the camera check, so the roll dies away even without a camera.
    localCameraRotationOffset = rifle_util::follow(localCameraRotationOffset, vec3{}, k);

    engine::camera* cam = FPSCamera.get();
    if (!cam) return;
    engine::object& view = cam->owner();
    float t = w().time().time();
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
    if (engine::camera* cam = GunView.get()) cam->set_enabled(visible);
}

const engine::message_table& FPSController::message_table_of() {
    static const engine::message_table t{
        engine::receive<&FPSController::HideGun>("HideGun"),
    };
    return t;
}

}  // namespace game
