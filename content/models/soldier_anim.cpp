/*
 * Turns whole-body key poses into the soldier's animation clips. Small functions return base
 * poses, build_clips adjusts and times them, and clip_from_poses splits each list into one curve
 * per joint. As every clip drives the same joints, none depends on a pose left by the clip before
 * it. Clips meant to follow one another share their end poses, so a change to carrying, aiming or
 * crouched affects many of them at once. The finished set lives in a static and is built on the
 * first request.
 */
#include "content/models/soldier_anim.hpp"

#include <initializer_list>
#include <utility>
#include <vector>

#include "content/models/soldier_model.hpp"

namespace content {

using engine::vec3;
using engine::wrap_mode;

namespace {

// The whole body at one moment; rotations are Euler degrees of each joint.
struct pose {
    // A pose that leaves this alone stands at full height; the hips' height is animated as a
    // position, the other fields as rotations.
    float hip_y = soldier_size::hip_height;
    vec3 hips{};
    vec3 torso{};
    vec3 head{};
    vec3 leg_l{}, leg_r{};
    vec3 arm_l{-30, 0, 0}, arm_r{-30, 0, 0};
};

using timed_pose = std::pair<float, pose>;

// Keys must be in rising time order, the first at 0 and the last at length, as all callers here
// pass them. Repeating the first pose at the end is what makes a loop seamless.
engine::anim_clip_ptr clip_from_poses(const char* name, float length, wrap_mode wrap,
                                      std::initializer_list<timed_pose> keys) {
    engine::anim_clip c;
    c.name = name;
    c.length = length;
    c.wrap = wrap;
    std::vector<engine::vec3_key> hip_pos, hips, torso, head, leg_l, leg_r, arm_l, arm_r;
    for (const auto& [t, p] : keys) {
        // X and Z stay at zero, so the clips play on the spot and travel has to come from moving
        // the soldier itself.
        hip_pos.push_back({t, {0, p.hip_y, 0}});
        hips.push_back({t, p.hips});
        torso.push_back({t, p.torso});
        head.push_back({t, p.head});
        leg_l.push_back({t, p.leg_l});
        leg_r.push_back({t, p.leg_r});
        arm_l.push_back({t, p.arm_l});
        arm_r.push_back({t, p.arm_r});
    }
    c.position(soldier_paths::hips, std::move(hip_pos));
    c.euler_rotation(soldier_paths::hips, std::move(hips));
    c.euler_rotation(soldier_paths::torso, std::move(torso));
    c.euler_rotation(soldier_paths::head, std::move(head));
    c.euler_rotation(soldier_paths::leg_l, std::move(leg_l));
    c.euler_rotation(soldier_paths::leg_r, std::move(leg_r));
    c.euler_rotation(soldier_paths::arm_l, std::move(arm_l));
    c.euler_rotation(soldier_paths::arm_r, std::move(arm_r));
    return engine::make_clip(std::move(c));
}

pose standing() { return {}; }

pose carrying() {
    pose p;
    // Negative X raises an arm forward: -30 hangs low, -50 carries the rifle and -85 aims it.
    p.arm_r = {-50, 0, 0};
    p.arm_l = {-55, 25, 0};
    return p;
}

pose aiming() {
    pose p;
    p.arm_r = {-85, 0, 0};
    p.arm_l = {-80, 25, 0};
    p.head = {5, 0, 0};
    return p;
}

pose recoil() {
    // Starting from aiming keeps the head's tilt, so only the torso and arms jerk, by 6 and 10
    // degrees.
    pose p = aiming();
    p.torso = {-6, 0, 0};
    p.arm_r = {-95, 0, 0};
    p.arm_l = {-90, 25, 0};
    return p;
}

pose crouched() {
    pose p = carrying();
    p.hip_y = 0.72f;
    p.torso = {25, 0, 0};
    p.head = {-20, 0, 0};
    p.leg_l = {-35, 0, 0};
    p.leg_r = {35, 0, 0};
    return p;
}

pose stride(float leg, float arm, float bob, float lean) {
    pose p = carrying();
    p.hip_y = soldier_size::hip_height - bob;
    p.torso = {lean, 0, 0};
    // Negative X swings a leg forward, so a positive leg value puts the left one in front; passing
    // the negated values gives the opposite step.
    p.leg_l = {-leg, 0, 0};
    p.leg_r = {leg, 0, 0};
    // Only the left arm swings, around -40 and against the left leg. The right arm keeps its
    // carrying angle to hold the rifle. In the walk, arm = 20 moves the left one between -20 and
    // -60.
    p.arm_l = {-40 + arm, 25, 0};
    return p;
}

pose turned(float torso_yaw, float head_yaw) {
    pose p = carrying();
    p.torso = {0, torso_yaw, 0};
    p.head = {0, head_yaw, 0};
    return p;
}

pose lying(float hip_y, float tilt, float spin) {
    pose p;
    p.hip_y = hip_y;
    // The tilt is put on the hips to lay the body over backwards: -88 is almost flat. The arms are
    // thrown up past the head and the legs set slightly apart.
    p.hips = {tilt, spin, 0};
    p.arm_l = {-150, 0, -20};
    p.arm_r = {-150, 0, 20};
    p.leg_l = {-10, 0, 0};
    p.leg_r = {5, 0, 0};
    return p;
}

engine::anim_clip_ptr gait(const char* name, float length, float leg, float arm, float bob, float lean) {
    // Quarter-cycle keys alternate strides with legs-together poses. For the 0.6 s run they fall
    // at 0, 0.15, 0.3, 0.45 and 0.6 s, the last repeating the first.
    const float h = length * 0.5f, q = length * 0.25f;
    return clip_from_poses(name, length, wrap_mode::loop,
                           {{0, stride(leg, arm, 0, lean)},
                            {q, stride(0, 0, bob, lean)},
                            {h, stride(-leg, -arm, 0, lean)},
                            {h + q, stride(0, 0, bob, lean)},
                            {length, stride(leg, arm, 0, lean)}});
}

soldier_clips build_clips() {
    soldier_clips s;
    pose breathe = carrying();
    breathe.torso = {3, 0, 0};
    s.idle = clip_from_poses("idle", 2.0f, wrap_mode::loop, {{0, carrying()}, {1.0f, breathe}, {2.0f, carrying()}});
    pose watch = aiming();
    // This assigns the whole vector, so the 5 degree tilt from aiming gives way to a 15 degree
    // turn.
    watch.head = {0, 15, 0};
    s.ready = clip_from_poses("ready", 2.4f, wrap_mode::loop, {{0, aiming()}, {1.2f, watch}, {2.4f, aiming()}});
    s.walk = gait("walk", 1.0f, 25, 20, 0.03f, 3);
    s.run = gait("run", 0.6f, 40, 35, 0.06f, 14);
    s.crouch = clip_from_poses("crouch", 0.4f, wrap_mode::once, {{0, carrying()}, {0.4f, crouched()}});
    // Starts and ends crouched, so it can follow crouch and be repeated. The shot's recoil peaks
    // at 0.45 s, after the soldier has risen to aim at 0.3 s.
    s.crouch_fire = clip_from_poses("crouch_fire", 1.2f, wrap_mode::once,
                                    {{0, crouched()}, {0.3f, aiming()}, {0.45f, recoil()}, {0.8f, aiming()},
                                     {1.2f, crouched()}});
    // Two equal keys make a still pose that lasts 0.3 s. It matches both ends of fire, so the two
    // can alternate without a jump.
    s.aim = clip_from_poses("aim", 0.3f, wrap_mode::once, {{0, aiming()}, {0.3f, aiming()}});
    s.fire = clip_from_poses("fire", 0.7f, wrap_mode::once, {{0, aiming()}, {0.1f, recoil()}, {0.7f, aiming()}});
    s.look_around = clip_from_poses("look_here_there", 2.6f, wrap_mode::once,
                                    {{0, turned(0, 0)}, {0.7f, turned(45, 20)}, {1.6f, turned(-45, -20)},
                                     {2.6f, turned(0, 0)}});
    s.idle_look = clip_from_poses("idle_look", 2.6f, wrap_mode::once,
                                  {{0, turned(0, 0)}, {0.6f, turned(0, 35)}, {1.3f, turned(0, 0)},
                                   {2.0f, turned(0, -35)}, {2.6f, turned(0, 0)}});
    pose flinch = carrying();
    flinch.torso = {-20, 10, 0};
    flinch.head = {-15, 0, 0};
    s.hit = clip_from_poses("hit", 0.5f, wrap_mode::once, {{0, carrying()}, {0.15f, flinch}, {0.5f, carrying()}});
    pose startled = crouched();
    startled.torso = {10, 30, 0};
    startled.arm_l = {-120, 0, 0};
    // The startled pose is held from 0.3 to 0.9 s by repeating its key. The clip ends aiming, not
    // carrying, so it leads into the raised-rifle clips.
    s.reaction = clip_from_poses("reaction", 1.2f, wrap_mode::once,
                                 {{0, carrying()}, {0.3f, startled}, {0.9f, startled}, {1.2f, aiming()}});
    // clamp_forever keeps the last pose, so the body stays down when the clip is over. The hips
    // fall to 0.55 and then 0.15 as the tilt goes from -40 to -88.
    s.death = clip_from_poses("death", 1.2f, wrap_mode::clamp_forever,
                              {{0, standing()}, {0.5f, lying(0.55f, -40, 0)}, {1.2f, lying(0.15f, -88, 0)}});
    // The hips rise to 1.6 at 0.35 s before dropping to 0.15, and the tilt overshoots to -130
    // before settling at -90, while the spin carries on from 40 to 80.
    s.blast_death = clip_from_poses("blast_death", 1.0f, wrap_mode::clamp_forever,
                                    {{0, standing()}, {0.35f, lying(1.6f, -130, 40)}, {1.0f, lying(0.15f, -90, 80)}});
    pose hang = standing();
    // -170 points the arms almost straight up. sway copies this pose and moves only the legs, so
    // the hands stay still on the lines.
    hang.arm_l = {-170, 0, -10};
    hang.arm_r = {-170, 0, 10};
    pose sway = hang;
    sway.leg_l = {-8, 0, 0};
    sway.leg_r = {8, 0, 0};
    s.descend = clip_from_poses("descend", 1.5f, wrap_mode::loop, {{0, hang}, {0.75f, sway}, {1.5f, hang}});
    return s;
}

}  // namespace

const soldier_clips& soldier_animation() {
    // The language runs this initialisation once, even if several threads ask first at the same
    // time.
    static const soldier_clips clips = build_clips();
    return clips;
}

}  // namespace content
