/*
 * Assembles the helicopter, the humvee, its wreck and the jet from simple shapes, hung as named
 * children under a root the caller passes in. Pieces that turn get a pivot, and the shapes under
 * it move with it, so each offset counts from the parent named in the call. Nothing is returned:
 * other code finds the moving pieces by child name, and those names must agree with vehicle_paths.
 * The helicopter and the intact humvee share build_gun, which puts a Muzzle below their Weapon
 * pivot.
 */
#include "content/models/vehicle_models.hpp"

#include "content/models/model_kit.hpp"
#include "engine/core/object.hpp"

namespace content {

using engine::primitive;
using engine::vec3;

namespace {

constexpr engine::color charred{0.13f, 0.12f, 0.11f, 1};
constexpr engine::color jet_grey{0.55f, 0.58f, 0.62f, 1};
constexpr engine::color rotor_blur{0.2f, 0.2f, 0.22f, 0.28f};
constexpr engine::color scorched{0.24f, 0.2f, 0.16f, 1};
constexpr engine::color smoke_grey{0.25f, 0.25f, 0.26f, 0.45f};
constexpr engine::color lamp{1.0f, 0.95f, 0.75f, 1};

// The barrel runs along +Z from the weapon's origin: its centre lies at half the length, and the
// turn about X lays the upright cylinder down. The scale is half the length as well, for a
// cylinder two units tall, so 1.2 spans z 0 to 1.2.
void build_gun(engine::object& weapon, float barrel_length) {
    part(weapon, "Mount", primitive::box, {}, {0.3f, 0.25f, 0.4f}, palette::gunmetal);
    part(weapon, "Barrel", primitive::cylinder, {0, 0.02f, barrel_length * 0.5f}, {0.08f, barrel_length * 0.5f, 0.08f},
         palette::gunmetal, {90, 0, 0});
    // Lies 0.1 past the barrel's tip, at z 1.3 for a length of 1.2. It must stay a direct child of
    // the weapon to match vehicle_paths::weapon_muzzle.
    pivot(weapon, "Muzzle", {0, 0.02f, barrel_length + 0.1f});
}

// The quarter turn about Z points the cylinders' axis along X, as an axle. The hub is a little
// thicker than the tyre, 0.17 against 0.15, so it shows on both faces instead of vanishing inside.
void build_wheel(engine::object& body, const char* name, const vec3& at) {
    engine::object& wheel = pivot(body, name, at);
    part(wheel, "Tyre", primitive::cylinder, {}, {0.9f, 0.15f, 0.9f}, palette::tyre, {0, 0, 90});
    part(wheel, "Hub", primitive::cylinder, {}, {0.4f, 0.17f, 0.4f}, palette::steel, {0, 0, 90});
}

}  // namespace

void build_helicopter_model(engine::object& root, const engine::color& paint) {
    engine::object& body = pivot(root, "Body");
    part(body, "Cabin", primitive::sphere, {0, 0, 0.2f}, {2.4f, 2.2f, 4.6f}, paint);
    part(body, "Canopy", primitive::sphere, {0, 0.25f, 1.7f}, {1.6f, 1.2f, 1.8f}, palette::glass);
    part(body, "Skid_L", primitive::box, {-1.0f, -1.35f, 0.2f}, {0.12f, 0.12f, 3.6f}, palette::gunmetal);
    part(body, "Skid_R", primitive::box, {1.0f, -1.35f, 0.2f}, {0.12f, 0.12f, 3.6f}, palette::gunmetal);
    part(body, "Strut_F", primitive::box, {0, -1.1f, 1.1f}, {2.0f, 0.45f, 0.1f}, palette::gunmetal);
    part(body, "Strut_R", primitive::box, {0, -1.1f, -0.7f}, {2.0f, 0.45f, 0.1f}, palette::gunmetal);
    part(body, "Pylon", primitive::box, {0, 0.2f, 0}, {3.4f, 0.12f, 0.5f}, palette::gunmetal);

    engine::object& tail = pivot(root, "Tail", {0, 0.3f, -2.2f});
    part(tail, "Boom", primitive::box, {0, 0, -2.0f}, {0.45f, 0.45f, 4.2f}, paint);
    part(tail, "Fin", primitive::box, {0, 0.6f, -3.9f}, {0.12f, 1.3f, 0.8f}, paint);
    part(tail, "Stabiliser", primitive::box, {0, 0, -3.6f}, {1.6f, 0.08f, 0.5f}, paint);
    // Offset 0.3 in x to keep the blades clear of the boom, whose side is at 0.225. The names Tail
    // and TailRotor are spelled out here but joined in vehicle_paths::tail_rotor, so a rename has
    // to change both.
    engine::object& tail_rotor = pivot(tail, "TailRotor", {0.3f, 0.6f, -3.95f});
    part(tail_rotor, "Blade_A", primitive::box, {}, {0.05f, 1.4f, 0.16f}, palette::gunmetal);
    part(tail_rotor, "Blade_B", primitive::box, {}, {0.05f, 0.16f, 1.4f}, palette::gunmetal);

    engine::object& rotor = pivot(root, vehicle_paths::main_rotor, {0, 1.35f, 0.2f});
    part(rotor, "Hub", primitive::cylinder, {0, -0.15f, 0}, {0.35f, 0.2f, 0.35f}, palette::gunmetal);
    part(rotor, "Blade_A", primitive::box, {}, {9.0f, 0.05f, 0.3f}, palette::gunmetal);
    part(rotor, "Blade_B", primitive::box, {}, {0.3f, 0.05f, 9.0f}, palette::gunmetal);
    // The blur of the turning blades: a thin see-through disc, so the rotor reads at any speed.
    part(rotor, "Disc", primitive::cylinder, {0, 0.02f, 0}, {9.2f, 0.01f, 9.2f}, rotor_blur);
    part(tail_rotor, "Disc", primitive::cylinder, {}, {0.02f, 0.7f, 1.45f}, rotor_blur, {0, 0, 90});

    engine::object& weapon = pivot(root, vehicle_paths::weapon, {0, -1.0f, 2.0f});
    build_gun(weapon, 1.0f);
}

void build_humvee_model(engine::object& root, const engine::color& paint) {
    engine::object& body = pivot(root, "Body", {0, 0.9f, 0});
    part(body, "Chassis", primitive::box, {0, 0, 0}, {2.2f, 0.8f, 4.6f}, paint);
    part(body, "Bonnet", primitive::box, {0, 0.25f, 1.5f}, {2.1f, 0.4f, 1.5f}, paint);
    part(body, "Cab", primitive::box, {0, 0.75f, -0.4f}, {2.1f, 0.9f, 2.4f}, paint);
    part(body, "Windscreen", primitive::box, {0, 0.8f, 0.82f}, {1.9f, 0.6f, 0.05f}, palette::glass);
    // Front faces are stepped so that none share a plane and flicker: the chassis ends at z 2.3,
    // the grille at 2.335 and the lamps at 2.35.
    part(body, "Grille", primitive::box, {0, 0.05f, 2.31f}, {1.6f, 0.5f, 0.05f}, palette::gunmetal);
    part(body, "Bumper", primitive::box, {0, -0.3f, 2.35f}, {2.3f, 0.22f, 0.2f}, palette::gunmetal);
    part(body, "Lamp_L", primitive::box, {-0.75f, 0.2f, 2.33f}, {0.22f, 0.14f, 0.04f}, lamp);
    part(body, "Lamp_R", primitive::box, {0.75f, 0.2f, 2.33f}, {0.22f, 0.14f, 0.04f}, lamp);
    for (float side : {-1.0f, 1.0f}) {
        part(body, side < 0 ? "Window_L" : "Window_R", primitive::box, {side * 1.06f, 0.85f, -0.3f}, {0.03f, 0.5f, 1.7f}, palette::glass);
        part(body, side < 0 ? "Arch_L" : "Arch_R", primitive::box, {side * 1.08f, 0.05f, 0}, {0.1f, 0.25f, 4.0f}, palette::gunmetal);
    }
    part(body, "RearWindow", primitive::box, {0, 0.85f, -1.61f}, {1.7f, 0.45f, 0.03f}, palette::glass);
    // Wheels hang from the root, not from Body at 0.9, so their height counts from the ground. A
    // tyre 0.9 across centred at 0.45 just touches y 0; change both together.
    build_wheel(root, "Wheel_FL", {-1.1f, 0.45f, 1.5f});
    build_wheel(root, "Wheel_FR", {1.1f, 0.45f, 1.5f});
    build_wheel(root, "Wheel_RL", {-1.1f, 0.45f, -1.5f});
    build_wheel(root, "Wheel_RR", {1.1f, 0.45f, -1.5f});

    engine::object& weapon = pivot(root, vehicle_paths::weapon, {0, 2.35f, -0.5f});
    part(weapon, "Ring", primitive::cylinder, {0, -0.1f, 0}, {1.0f, 0.08f, 1.0f}, palette::gunmetal);
    part(weapon, "Shield", primitive::box, {0, 0.3f, 0.35f}, {0.9f, 0.6f, 0.06f}, paint);
    build_gun(weapon, 1.2f);
}

// Burnt out: black and rust-brown, the cab crushed, the tyres gone to rims, embers still
// glowing and a column of smoke over it.
void build_humvee_wreck_model(engine::object& root) {
    engine::object& body = pivot(root, "Body", {0, 0.6f, 0}, {0, 0, 4});
    part(body, "Chassis", primitive::box, {0, 0, 0}, {2.2f, 0.7f, 4.6f}, charred);
    part(body, "Bonnet", primitive::box, {0, 0.4f, 1.5f}, {2.0f, 0.25f, 1.4f}, scorched, {-8, 0, 3});
    part(body, "Cab", primitive::box, {0, 0.55f, -0.4f}, {2.0f, 0.55f, 2.3f}, charred, {0, 0, -6});
    part(body, "Embers", primitive::sphere, {0, 1.0f, 0.4f}, {0.9f, 0.5f, 0.9f}, palette::fire);
    // Placed under the root, the rims do not share Body's 4 degree lean. At 0.6 across and 0.3
    // high they rest on y 0.
    for (float x : {-1.1f, 1.1f})
        for (float z : {-1.5f, 1.5f})
            part(root, "Rim", primitive::cylinder, {x, 0.3f, z}, {0.6f, 0.12f, 0.6f}, scorched, {0, 0, 90});
    part(root, "Smoke_Low", primitive::sphere, {0.2f, 2.6f, 0.3f}, {1.8f, 1.6f, 1.8f}, smoke_grey);
    part(root, "Smoke_High", primitive::sphere, {0.6f, 4.4f, 0.1f}, {2.6f, 2.2f, 2.6f}, smoke_grey);
}

void build_jet_model(engine::object& root) {
    // Turned about X, the capsule lies along Z and reaches 4.5 each way, so the exhaust centred at
    // -4.6 overlaps its tail end.
    part(root, "Fuselage", primitive::capsule, {}, {1.4f, 4.5f, 1.4f}, jet_grey, {90, 0, 0});
    part(root, "Cockpit", primitive::sphere, {0, 0.55f, 2.6f}, {0.9f, 0.7f, 2.0f}, palette::glass);
    part(root, "Wing", primitive::box, {0, 0, -0.5f}, {10.0f, 0.15f, 2.6f}, jet_grey);
    part(root, "Tailplane", primitive::box, {0, 0.2f, -3.8f}, {4.0f, 0.12f, 1.2f}, jet_grey);
    part(root, "Fin", primitive::box, {0, 1.3f, -3.8f}, {0.15f, 2.2f, 1.4f}, jet_grey);
    part(root, "Exhaust", primitive::sphere, {0, 0, -4.6f}, {0.9f, 0.9f, 0.6f}, palette::fire);
}

}  // namespace content
