#pragma once
// The low-poly soldier, about 1.8 m tall, standing on its origin and facing +Z. Every moving
// part is a pivot so the animation clips can swing it:
//
//   Body                       animated root (clip player or state graph lives here)
//     Hips                     pelvis height; crouch and death move it
//       Leg_L, Leg_R           hip joints (thigh, shin, boot below)
//       Torso                  waist joint
//         Head                 tagged "head", with its own collider (see templates)
//         Arm_L, Arm_R         shoulder joints
//         Rifle                the soldier's weapon, its tip "Muzzle"
//         BloodPos             where a blood burst appears
//   HealthBar                  bar above the head; its child "Fill" is scaled by health

#include "engine/core/math.hpp"

namespace engine {
class object;
}

namespace content {

// The rounded limbs' shared mesh in the render assets.
inline constexpr const char* soldier_limb_mesh = "soldier_limb";

struct soldier_look {
    engine::color uniform;
    engine::color trousers;
    engine::color helmet;
    engine::color gear;  // vest and pack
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
inline constexpr const char* rifle = "Hips/Torso/Rifle";
inline constexpr const char* head_from_root = "Body/Hips/Torso/Head";
inline constexpr const char* muzzle_from_root = "Body/Hips/Torso/Rifle/Muzzle";
inline constexpr const char* blood_from_root = "Body/Hips/Torso/BloodPos";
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

// Builds the soldier's parts under `root`; returns the animated Body.
engine::object& build_soldier_model(engine::object& root, const soldier_look& look);
// A health bar `height` above `parent`'s origin: a 3-unit bar at 0.3 scale whose "Fill" child
// shrinks from its left end (local scale (f,1,1), position (-1.5(1-f),0,0)).
engine::object& build_health_bar(engine::object& parent, float height);
// The paratrooper's canopy and lines, under `root`, as the child "Parachute".
engine::object& build_parachute(engine::object& root, const engine::color& canopy);

}  // namespace content
