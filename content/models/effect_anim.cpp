/*
 * Builds the keyframes that flap the bird's wings, spin the helicopter's rotors and swing the
 * kill-cam round the bullet. Each clip is filled as a local value, passed through make_clip and
 * kept in a function-local static, so the first call builds it and later calls return the same
 * one. Wing and rotor curves find their joints by path, so those names must match the models.
 */
#include "content/models/effect_anim.hpp"

#include "content/models/prop_models.hpp"
#include "content/models/vehicle_models.hpp"

namespace content {

using engine::vec3;
using engine::wrap_mode;

namespace {

// Wings beat between `up` and `down` degrees (left wing; the right one mirrors it).
engine::anim_clip_ptr wing_beat(const char* name, float length, wrap_mode wrap, float up, float down, float sweep) {
    engine::anim_clip c{name, length, wrap, {}};
    const float h = length * 0.5f;
    // Equal first and last keys let a looping beat close without a jump. With up = 35 the left
    // wing starts at -35 about Z and the right at +35, which lifts both tips.
    c.euler_rotation(bird_paths::wing_l, {{0, {0, sweep, -up}}, {h, {0, sweep, -down}}, {length, {0, sweep, -up}}});
    c.euler_rotation(bird_paths::wing_r, {{0, {0, -sweep, up}}, {h, {0, -sweep, down}}, {length, {0, -sweep, up}}});
    return engine::make_clip(std::move(c));
}

}  // namespace

const std::vector<engine::anim_clip_ptr>& bird_clips() {
    static const std::vector<engine::anim_clip_ptr> clips{
        wing_beat("bird_glide", 2.0f, wrap_mode::loop, 8, -4, 0),
        wing_beat("bird_flight", 0.5f, wrap_mode::loop, 35, -30, 0),
        wing_beat("bird_dive", 0.3f, wrap_mode::loop, 12, 4, 45),
        wing_beat("bird_strike", 1.5f, wrap_mode::once, 60, -45, 0),
        wing_beat("bird_after_kill", 1.2f, wrap_mode::once, 40, -35, 0),
    };
    return clips;
}

engine::anim_clip_ptr rotor_spin_clip() {
    static const engine::anim_clip_ptr clip = [] {
        engine::anim_clip c{"rotor_spin", 0.25f, wrap_mode::loop, {}};
        // 360 degrees in 0.25 s is four turns a second, and a full turn ends where it began, so
        // the loop shows no seam.
        c.euler_rotation(vehicle_paths::main_rotor, {{0, {}}, {0.25f, {0, 360, 0}}});
        c.euler_rotation(vehicle_paths::tail_rotor, {{0, {}}, {0.125f, {180, 0, 0}}, {0.25f, {360, 0, 0}}});
        return engine::make_clip(std::move(c));
    }();
    return clip;
}

engine::anim_clip_ptr kill_cam_clip() {
    static const engine::anim_clip_ptr clip = [] {
        engine::anim_clip c{"cam_anim1", 2.9f, wrap_mode::clamp_forever, {}};
        // From beside the bullet round to behind it, always looking at it.
        c.position("", {{0, {1.2f, 0.25f, 0.4f}}, {1.2f, {0.9f, 0.2f, -0.9f}}, {2.9f, {0, 0.15f, -1.6f}}});
        // Yaw points back at the origin: from x 1.2, z 0.4 that is atan2(-1.2, -0.4), about -108;
        // from x 0.9, z -0.9 it is -45. A moved position key needs its yaw worked out again.
        c.euler_rotation("", {{0, {8, -108, 0}}, {1.2f, {7, -45, 0}}, {2.9f, {5, 0, 0}}});
        return engine::make_clip(std::move(c));
    }();
    return clip;
}

}  // namespace content
