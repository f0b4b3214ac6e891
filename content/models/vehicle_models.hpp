#pragma once
// Enemy vehicles and the air-strike jet, nose along +Z. Moving parts are named children:
//   helicopter: Body, Tail, MainRotor, TailRotor (spun by the "rotor_spin" clip), Weapon/Muzzle
//   humvee:     Body, Wheel_FL/FR/RL/RR, Weapon (the turret, turned by its weapon)/Muzzle
//   jet:        Fuselage, wings, Exhaust

#include "engine/core/math.hpp"

namespace engine {
class object;
}

namespace content {

namespace vehicle_paths {
inline constexpr const char* main_rotor = "MainRotor";
inline constexpr const char* tail_rotor = "Tail/TailRotor";
inline constexpr const char* weapon = "Weapon";
inline constexpr const char* weapon_muzzle = "Weapon/Muzzle";
}  // namespace vehicle_paths

void build_helicopter_model(engine::object& root, const engine::color& paint);
void build_humvee_model(engine::object& root, const engine::color& paint);
// The wreck a destroyed humvee leaves: a charred, sunken body without its turret.
void build_humvee_wreck_model(engine::object& root);
void build_jet_model(engine::object& root);

}  // namespace content
