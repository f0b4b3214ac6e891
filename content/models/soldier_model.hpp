#pragma once
// The low-poly soldier, about 1.8 m tall, standing on its origin and facing +Z. Every moving
// part is a pivot so the animation clips can swing it:
//
//   Body                       animated root (clip player or state graph lives here)
//     Hips                     pelvis height; crouch and death move it
//       Leg_L, Leg_R           hip joints (thigh, shin, boot below)
//       Torso                  waist joint
//         Head                 tagged "head", with its own collider (see templates)
//         Arm_L, Arm_R         shoulder joints, each with an "Elbow" and a "Hand" below it
//         Rifle                the soldier's weapon, its tip "Muzzle"; the hands hold it at
//                              its grip and fore-end in every pose but falling and hanging
//         BloodPos             where a blood burst appears; below it the hidden "Wound" patch
//                              and "Spray" of drops a hit shows
//   HealthBar                  bar above the head; its child "Fill" is scaled by health

#include "engine/core/math.hpp"

namespace engine {
class object;
}

namespace content {

// The rounded limbs' shared mesh in the render assets.
inline constexpr const char* soldier_limb_mesh = "soldier_limb";

// What each kind of man wears, so every family reads as its own at a glance.
enum class outfit {
    rifleman,     // helmet with a band, vest with pouches, pack with a bedroll
    patrol,       // beret, belt and bandolier, no pack
    gunner,       // helmet with goggles, vest, an ammunition belt, a radio on his back
    paratrooper,  // round jump helmet with goggles, harness straps, a reserve chute on the belly
    officer,      // peaked cap with a band, shoulder boards, belt and holster; no vest, no pack
    civilian,     // hair, a shirt; no rifle, no gear
};

struct soldier_look {
    engine::color uniform;
    engine::color trousers;
    engine::color helmet;  // whatever is on his head: helmet, beret, cap or hair
    engine::color gear;    // vest, pack, straps
    outfit kit = outfit::rifleman;
    bool ground_shadow = true;  // a soft dark patch under his feet (not for one who comes down from the sky)
};

// Curve paths from Body, and child paths from the soldier's root.
namespace soldier_paths {
inline constexpr const char* body = "Body";
inline constexpr const char* hips = "Hips";
inline constexpr const char* leg_l = "Hips/Leg_L";
inline constexpr const char* leg_r = "Hips/Leg_R";
inline constexpr const char* torso = "Hips/Torso";
inline constexpr const char* head = "Hips/Torso/Head";
inline constexpr const char* arm_l = "Hips/Torso/Arm_L";
inline constexpr const char* arm_r = "Hips/Torso/Arm_R";
inline constexpr const char* elbow_l = "Hips/Torso/Arm_L/Elbow";
inline constexpr const char* elbow_r = "Hips/Torso/Arm_R/Elbow";
inline constexpr const char* hand_l = "Hips/Torso/Arm_L/Elbow/Hand";
inline constexpr const char* hand_r = "Hips/Torso/Arm_R/Elbow/Hand";
inline constexpr const char* rifle = "Hips/Torso/Rifle";
inline constexpr const char* head_from_root = "Body/Hips/Torso/Head";
inline constexpr const char* muzzle_from_root = "Body/Hips/Torso/Rifle/Muzzle";
inline constexpr const char* blood_from_root = "Body/Hips/Torso/BloodPos";
inline constexpr const char* wound_from_root = "Body/Hips/Torso/BloodPos/Wound";
inline constexpr const char* spray_from_root = "Body/Hips/Torso/BloodPos/Spray";
inline constexpr const char* health_bar = "HealthBar";
inline constexpr const char* health_fill = "HealthBar/Fill";
}  // namespace soldier_paths

// Rest heights the clips and colliders are built around.
namespace soldier_size {
inline constexpr float hip_height = 0.95f;
inline constexpr float head_height = 1.65f;  // centre of the head
inline constexpr float head_radius = 0.14f;
inline constexpr float height = 1.8f;
}  // namespace soldier_size

// Where the arms and the rifle sit in the torso's frame: the clips reach the hands to the rifle
// from these.
namespace soldier_rig {
inline constexpr engine::vec3 shoulder_l{-0.28f, 0.46f, 0};
inline constexpr engine::vec3 shoulder_r{0.28f, 0.46f, 0};
inline constexpr float upper_arm = 0.3f;  // shoulder to elbow
inline constexpr float forearm = 0.3f;    // elbow to the middle of the hand
inline constexpr engine::vec3 rifle{0.06f, 0.22f, 0.24f};
inline constexpr engine::vec3 grip{0, -0.08f, -0.1f};      // the right hand, in the rifle's frame
inline constexpr engine::vec3 fore_end{0, -0.05f, 0.13f};  // the left hand, in the rifle's frame
}  // namespace soldier_rig

// Builds the soldier's parts under `root`; returns the animated Body.
engine::object& build_soldier_model(engine::object& root, const soldier_look& look);
// A health bar `height` above `parent`'s origin: a 3-unit bar at 0.3 scale whose "Fill" child
// shrinks from its left end (local scale (f,1,1), position (-1.5(1-f),0,0)).
engine::object& build_health_bar(engine::object& parent, float height);
// The paratrooper's canopy and lines, under `root`, as the child "Parachute".
engine::object& build_parachute(engine::object& root, const engine::color& canopy);

}  // namespace content
