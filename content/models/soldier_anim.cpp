#include "content/models/soldier_anim.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "content/models/soldier_model.hpp"

namespace content {

using engine::vec3;
using engine::wrap_mode;

namespace {

// The whole body at one moment; rotations are Euler degrees of each joint. The arm angles are
// the free arms of a man with nothing in his hands; a pose that holds the rifle has its arms
// reached to the rifle instead when the clips are for an armed man.
struct pose {
    float hip_y = soldier_size::hip_height;
    vec3 hips{};
    vec3 torso{};
    vec3 head{};
    vec3 leg_l{}, leg_r{};
    vec3 arm_l{-8, 0, -6}, arm_r{-8, 0, 6};
    vec3 elbow_l{-12, 0, 0}, elbow_r{-12, 0, 0};
    bool holds_rifle = true;
    bool rifle_slung = false;  // on his back, muzzle over the right shoulder, both hands free
};

using timed_pose = std::pair<float, pose>;

struct arm_angles {
    vec3 shoulder, elbow;
};

float fold_degrees(float a) { return a > 180 ? a - 360 : a; }

vec3 folded_euler(const engine::quat& q) {
    vec3 e = engine::euler_angles(q);
    return {fold_degrees(e.x), fold_degrees(e.y), fold_degrees(e.z)};
}

// The shortest turn from unit `from` onto unit `to` (never opposite here).
engine::quat turn_between(const vec3& from, const vec3& to) {
    vec3 axis = engine::cross(from, to);
    float c = std::clamp(engine::dot(from, to), -1.0f, 1.0f);
    if (engine::length(axis) < 1e-6f) return {};
    return engine::angle_axis(std::acos(c) * engine::rad_to_deg, axis);
}

// Two-joint reach: shoulder and elbow turns (the arm hangs along -Y) that put the hand on
// `target`, the elbow bent toward `pole`. All in the torso's frame.
arm_angles reach(const vec3& shoulder, const vec3& target, const vec3& pole) {
    const float a = soldier_rig::upper_arm, b = soldier_rig::forearm;
    vec3 to = target - shoulder;
    float d = std::min(engine::length(to), a + b - 1e-3f);
    vec3 u = engine::normalize(to);
    float bend = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f));
    vec3 side = engine::normalize(pole - u * engine::dot(pole, u));
    vec3 upper = u * std::cos(bend) + side * std::sin(bend);
    vec3 fore = engine::normalize(u * d - upper * a);
    const vec3 down{0, -1, 0};
    engine::quat at_shoulder = turn_between(down, upper);
    engine::quat at_elbow = turn_between(down, engine::inverse(at_shoulder) * fore);
    return {folded_euler(at_shoulder), folded_euler(at_elbow)};
}

// Both hands on the rifle: the right on the grip, the left on the fore-end. The rifle sits still
// in the torso's frame, so one pair of arms holds it through every pose.
struct held_arms {
    arm_angles left = reach(soldier_rig::shoulder_l, soldier_rig::rifle + soldier_rig::fore_end, {-0.6f, -1, -0.2f});
    arm_angles right = reach(soldier_rig::shoulder_r, soldier_rig::rifle + soldier_rig::grip, {0.8f, -1, -0.5f});
};

// Where a slung rifle hangs, in the torso's frame: across his back, muzzle up over the right shoulder.
constexpr vec3 slung_at{0, 0.3f, -0.3f};
constexpr vec3 slung_turn{-65, 90, 0};

engine::anim_clip_ptr clip_from_poses(bool armed, const char* name, float length, wrap_mode wrap,
                                      std::initializer_list<timed_pose> keys) {
    static const held_arms held;
    engine::anim_clip c;
    c.name = name;
    c.length = length;
    c.wrap = wrap;
    std::vector<engine::vec3_key> hip_pos, hips, torso, head, leg_l, leg_r, arm_l, arm_r, elbow_l, elbow_r, rifle_at,
        rifle_turn;
    for (const auto& [t, p] : keys) {
        bool held_now = armed && p.holds_rifle;
        hip_pos.push_back({t, {0, p.hip_y, 0}});
        hips.push_back({t, p.hips});
        torso.push_back({t, p.torso});
        head.push_back({t, p.head});
        leg_l.push_back({t, p.leg_l});
        leg_r.push_back({t, p.leg_r});
        arm_l.push_back({t, held_now ? held.left.shoulder : p.arm_l});
        arm_r.push_back({t, held_now ? held.right.shoulder : p.arm_r});
        elbow_l.push_back({t, held_now ? held.left.elbow : p.elbow_l});
        elbow_r.push_back({t, held_now ? held.right.elbow : p.elbow_r});
        rifle_at.push_back({t, p.rifle_slung ? slung_at : soldier_rig::rifle});
        rifle_turn.push_back({t, p.rifle_slung ? slung_turn : vec3{}});
    }
    c.position(soldier_paths::hips, std::move(hip_pos));
    c.euler_rotation(soldier_paths::hips, std::move(hips));
    c.euler_rotation(soldier_paths::torso, std::move(torso));
    c.euler_rotation(soldier_paths::head, std::move(head));
    c.euler_rotation(soldier_paths::leg_l, std::move(leg_l));
    c.euler_rotation(soldier_paths::leg_r, std::move(leg_r));
    c.euler_rotation(soldier_paths::arm_l, std::move(arm_l));
    c.euler_rotation(soldier_paths::arm_r, std::move(arm_r));
    c.euler_rotation(soldier_paths::elbow_l, std::move(elbow_l));
    c.euler_rotation(soldier_paths::elbow_r, std::move(elbow_r));
    if (armed) {
        c.position(soldier_paths::rifle, std::move(rifle_at));
        c.euler_rotation(soldier_paths::rifle, std::move(rifle_turn));
    }
    return engine::make_clip(std::move(c));
}

// Arms hanging loose, nothing held: where a falling or hanging man's arms start from.
pose standing() {
    pose p;
    p.holds_rifle = false;
    p.arm_l = {-30, 0, 0};
    p.arm_r = {-30, 0, 0};
    p.elbow_l = p.elbow_r = {};
    return p;
}

pose carrying() { return {}; }

pose aiming() {
    pose p;
    p.head = {5, 0, 0};
    p.arm_l = p.arm_r = {-60, 0, 0};  // an unarmed man points
    return p;
}

pose recoil() {
    pose p = aiming();
    p.torso = {-6, 0, 0};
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

// A step: the legs `leg` degrees apart, the free arms swinging against them by `arm` and bent
// by `elbow`.
pose stride(float leg, float arm, float elbow, float bob, float lean) {
    pose p = carrying();
    p.hip_y = soldier_size::hip_height - bob;
    p.torso = {lean, 0, 0};
    p.leg_l = {-leg, 0, 0};
    p.leg_r = {leg, 0, 0};
    p.arm_l = {arm - 5, 0, -6};
    p.arm_r = {-arm - 5, 0, 6};
    p.elbow_l = p.elbow_r = {-elbow, 0, 0};
    return p;
}

pose turned(float torso_yaw, float head_yaw) {
    pose p = carrying();
    p.torso = {0, torso_yaw, 0};
    p.head = {0, head_yaw, 0};
    return p;
}

pose lying(float hip_y, float tilt, float spin) {
    pose p = standing();
    p.hip_y = hip_y;
    p.hips = {tilt, spin, 0};
    p.arm_l = {-150, 0, -20};
    p.arm_r = {-150, 0, 20};
    p.leg_l = {-10, 0, 0};
    p.leg_r = {5, 0, 0};
    return p;
}

engine::anim_clip_ptr gait(bool armed, const char* name, float length, float leg, float arm, float elbow, float bob,
                           float lean) {
    const float h = length * 0.5f, q = length * 0.25f;
    return clip_from_poses(armed, name, length, wrap_mode::loop,
                           {{0, stride(leg, arm, elbow, 0, lean)},
                            {q, stride(0, 0, elbow, bob, lean)},
                            {h, stride(-leg, -arm, elbow, 0, lean)},
                            {h + q, stride(0, 0, elbow, bob, lean)},
                            {length, stride(leg, arm, elbow, 0, lean)}});
}

soldier_clips build_clips(bool armed) {
    soldier_clips s;
    auto clip = [armed](const char* name, float length, wrap_mode wrap, std::initializer_list<timed_pose> keys) {
        return clip_from_poses(armed, name, length, wrap, keys);
    };
    pose breathe = carrying();
    breathe.torso = {3, 0, 0};
    s.idle = clip("idle", 2.0f, wrap_mode::loop, {{0, carrying()}, {1.0f, breathe}, {2.0f, carrying()}});
    pose watch = aiming();
    watch.head = {0, 15, 0};
    s.ready = clip("ready", 2.4f, wrap_mode::loop, {{0, aiming()}, {1.2f, watch}, {2.4f, aiming()}});
    s.walk = gait(armed, "walk", 1.0f, 25, 20, 15, 0.03f, 3);
    s.run = gait(armed, "run", 0.6f, 40, 35, 70, 0.06f, 14);
    s.crouch = clip("crouch", 0.4f, wrap_mode::once, {{0, carrying()}, {0.4f, crouched()}});
    s.crouch_fire = clip("crouch_fire", 1.2f, wrap_mode::once,
                         {{0, crouched()}, {0.3f, aiming()}, {0.45f, recoil()}, {0.8f, aiming()}, {1.2f, crouched()}});
    s.aim = clip("aim", 0.3f, wrap_mode::once, {{0, aiming()}, {0.3f, aiming()}});
    s.fire = clip("fire", 0.7f, wrap_mode::once, {{0, aiming()}, {0.1f, recoil()}, {0.7f, aiming()}});
    s.look_around = clip("look_here_there", 2.6f, wrap_mode::once,
                         {{0, turned(0, 0)}, {0.7f, turned(45, 20)}, {1.6f, turned(-45, -20)}, {2.6f, turned(0, 0)}});
    s.idle_look = clip("idle_look", 2.6f, wrap_mode::once,
                       {{0, turned(0, 0)}, {0.6f, turned(0, 35)}, {1.3f, turned(0, 0)}, {2.0f, turned(0, -35)},
                        {2.6f, turned(0, 0)}});
    pose flinch = carrying();
    flinch.torso = {-20, 10, 0};
    flinch.head = {-15, 0, 0};
    s.hit = clip("hit", 0.5f, wrap_mode::once, {{0, carrying()}, {0.15f, flinch}, {0.5f, carrying()}});
    pose startled = crouched();
    startled.torso = {10, 30, 0};
    startled.arm_l = {-120, 0, 0};
    s.reaction = clip("reaction", 1.2f, wrap_mode::once,
                      {{0, carrying()}, {0.3f, startled}, {0.9f, startled}, {1.2f, aiming()}});
    s.death = clip("death", 1.2f, wrap_mode::clamp_forever,
                   {{0, standing()}, {0.5f, lying(0.55f, -40, 0)}, {1.2f, lying(0.15f, -88, 0)}});
    s.blast_death = clip("blast_death", 1.0f, wrap_mode::clamp_forever,
                         {{0, standing()}, {0.35f, lying(1.6f, -130, 40)}, {1.0f, lying(0.15f, -90, 80)}});
    pose hang = standing();
    hang.rifle_slung = true;
    hang.arm_l = {-170, 0, -10};
    hang.arm_r = {-170, 0, 10};
    pose sway = hang;
    sway.leg_l = {-8, 0, 0};
    sway.leg_r = {8, 0, 0};
    s.descend = clip("descend", 1.5f, wrap_mode::loop, {{0, hang}, {0.75f, sway}, {1.5f, hang}});
    return s;
}

}  // namespace

const soldier_clips& soldier_animation() {
    static const soldier_clips clips = build_clips(true);
    return clips;
}

const soldier_clips& unarmed_animation() {
    static const soldier_clips clips = build_clips(false);
    return clips;
}

}  // namespace content
