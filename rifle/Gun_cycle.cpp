// The rifle between shots: the bolt and reload cycle, the scope and the model's sway.
#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/mission_util.hpp"
#include "rifle/Gun.hpp"
#include "rifle/rifle_util.hpp"
#include "rifle/scope_optics.hpp"

namespace game {

using engine::vec3;

namespace {
constexpr float clip_fade = 0.5f;    // into the bolt and reload clips
constexpr float idle_fade = 0.3f;    // back to idle
constexpr float clip_done = 0.9f;    // normalised time at which the bolt or reload counts as done
}  // namespace

// The first animList entry that equals the pose name or contains it followed by an underscore
// wins, so list order matters: "Idle" picks "Rifle_Idle_01" but not "Idle2". With no match the
// pose name itself comes back, and clip_state() then tests whether such a clip exists.
std::string Gun::GetAnimName(std::string_view na) const {
    std::string suffixed = std::string(na) + "_";
    for (const std::string& name : animList)
        if (name == na || name.find(suffixed) != std::string::npos) return name;
    return std::string(na);
}

// Zooming is shared by all rifles, so switching any one of them on or off drops the scope. The
// field of view snaps back to fovTemp here instead of easing as in update_field_of_view().
void Gun::SetActive(bool active) {
    Active = active;
    owner().set_active(active);
    Zooming = false;
    mission_util::set_active(zoom_panel, false);
    IndexZoom = 0;
    if (engine::camera* cam = NormalCamera.get()) cam->field_of_view = fovTemp;
}

void Gun::Zoom() {
    Zooming = !Zooming;
    show_zoom_panels();
}

void Gun::show_zoom_panels() {
    mission_util::set_active(zoom_panel, Zooming);
    mission_util::set_active(non_zoom_panel, !Zooming);
}

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    int last = static_cast<int>(ZoomFOVLists.size()) - 1;
    if (plus > 0) {
        if (IndexZoom < last) ++IndexZoom;
    } else if (IndexZoom > 0) {
        --IndexZoom;
    }
}

void Gun::Reload() {
    // Accepted in the ready state alone: a request during cooling, the bolt or a running reload is
    // dropped, not queued.
    if (gunState == state_ready) gunState = state_reload_wanted;
}

void Gun::update() {
    if (HideGunWhileZooming)
        if (FPSController* motor = FPSmotor.get())
            if (engine::camera* cam = NormalCamera.get(); cam && cam->enabled()) motor->HideGun(!Zooming);
    if (!anim || !Active) return;
    run_state();
    if (FPSController* motor = FPSmotor.get()) motor->Noise = Zooming;
    update_field_of_view();
    // The pitch follows slow motion down to a floor: a time scale of 0.2 still gives 0.5.
    if (engine::audio_source* source = audiosource.get()) source->pitch = std::max(w().time().time_scale(), 0.5f);
}

// One state runs per frame, so a transition takes effect on the next update.
void Gun::run_state() {
    switch (gunState) {
        case state_ready: state_ready_tick(); break;
        case state_cooling: state_cooling_tick(); break;
        case state_bolt: state_bolt_tick(); break;
        case state_reload_wanted: state_reload_wanted_tick(); break;
        case state_reloading: state_reloading_tick(); break;
        default: break;
    }
}

void Gun::state_ready_tick() {
    // A loaded round means waiting for the shot. Otherwise an empty clip asks for a reload and a
    // filled one starts the bolt, so a reload that ends with AmmoIn at 0 goes on to the bolt by
    // itself.
    if (AmmoIn > 0) return;
    if (Clip <= 0) {
        gunState = state_reload_wanted;
        return;
    }
    start_clip(BoltPose);
    gunState = state_bolt;
    if (Zooming) set_roll_and_kick(20, 0.2f);
    play_sound(SoundBoltStart);
    // The round leaves Clip when the bolt starts, while AmmoIn is filled when it ends in
    // state_bolt_tick().
    --Clip;
}

void Gun::state_cooling_tick() {
    if (w().time().time() >= cooldowntime + CooldownTime) gunState = state_ready;
}

void Gun::state_bolt_tick() {
    anim->play();
    engine::animation_state* bolt = clip_state(BoltPose);
    if (!bolt) return;
    float t = bolt->normalized_time();
    // Tested before the end of the clip, so a long frame that jumps past both times still ejects
    // the case. Once boltout is set, no further case leaves.
    if (t > BoltTime && !boltout && Shell.get() && ShellSpawn.get()) {
        eject_shell();
        boltout = true;
        if (Zooming) set_roll_and_kick(-5, 0.1f);
    }
    if (t > clip_done) {
        gunState = state_ready;
        AmmoIn = clip_size_bullets;
        bullet_fired();
        anim->cross_fade(GetAnimName(IdlePose), idle_fade);
        play_sound(SoundBoltEnd);
    }
}

void Gun::state_reload_wanted_tick() {
    // Without the clip or spare ammunition the rifle stays in this state and tries again each
    // frame.
    if (!clip_state(ReloadPose) || AmmoPack <= 0) return;
    start_clip(ReloadPose);
    gunState = state_reloading;
    Zooming = false;  // the overlays stay as they are
    play_sound(SoundReloadStart);
}

void Gun::state_reloading_tick() {
    engine::animation_state* reload = clip_state(ReloadPose);
    if (!reload || reload->normalized_time() <= clip_done) return;
    gunState = state_ready;
    if (InfinityAmmo) {
        Clip = ClipSize;
    } else {
        // The pack limits the refill: AmmoPack 3 with ClipSize 5 loads 3 and leaves 0.
        int taken = std::min(AmmoPack, ClipSize);
        AmmoPack -= taken;
        Clip += taken;
    }
    if (Clip > 0) {
        anim->cross_fade(GetAnimName(IdlePose), idle_fade);
        play_sound(SoundReloadEnd);
    }
}

void Gun::start_clip(const std::string& pose) {
    std::string name = GetAnimName(pose);
    anim->default_clip = name;
    anim->cross_fade(name, clip_fade);
}

// The clip's state, or nullptr without a log line: a rifle without the clip just waits.
engine::animation_state* Gun::clip_state(const std::string& pose) {
    std::string name = GetAnimName(pose);
    return anim->has_clip(name) ? anim->state(name) : nullptr;
}

void Gun::set_roll_and_kick(float roll, float kick) {
    FPSController* motor = FPSmotor.get();
    if (!motor) return;
    motor->localCameraRotationOffset = vec3{0, 0, roll};
    motor->stunY = kick;
}

void Gun::update_field_of_view() {
    engine::camera* cam = NormalCamera.get();
    if (!cam) return;
    if (!Zooming) {
        // A tenth of the gap closes each frame, whatever the frame's length: from 20 toward 60 the
        // values run 24, 27.6 and so on.
        cam->field_of_view += (fovTemp - cam->field_of_view) / 10.0f;
    } else if (!ZoomFOVLists.empty()) {
        if (engine::slider* s = zoom_slider.get()) cam->field_of_view = scope_optics::field_of_view(s->value(), zoom_threshold);
    }
}

void Gun::fixed_update() {
    FPSController* motor = FPSmotor.get();
    if (!Active || !motor) return;
    float speed = std::clamp(0.5f * motor->motor_speed(), 0.0f, 10.0f);
    // Below a speed of 1, a stays 0, so the sine is 0 and the cosine 1: the target is a fixed
    // point 0.015 above positionTemp and the rifle does not bob.
    float a = 0, b = 0.05f;
    if (speed > 2) {
        a = 1.4f;
        b = 0.2f;
    } else if (speed >= 1) {
        a = 1;
        b = 0.1f;
    }
    float t = w().time().time();
    float dt = w().time().fixed_delta_time();
    // The vertical term runs at twice the horizontal rate, so the rifle dips at both ends of each
    // sideways swing. At speed 1.5 the amplitudes are 0.02 across and 0.03 up and down.
    vec3 target = positionTemp + vec3{b * 0.2f * std::sin(a * 5 * t), b * 0.3f * std::cos(a * 10 * t), 0};
    owner().set_local_position(rifle_util::follow(owner().local_position(), target, 4 * dt));
    vec3 rest = engine::euler_angles(rotationTemp);
    engine::quat turned = engine::euler(rest + vec3{motor->rotationDif.x, motor->rotationDif.y, 0});
    owner().set_local_rotation(rifle_util::follow(owner().local_rotation(), turned, 3 * dt));
}

}  // namespace game
