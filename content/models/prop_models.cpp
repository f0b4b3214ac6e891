/*
 * Assembles small props and effects from scaled boxes, cylinders and spheres placed under a root
 * the caller supplies. The builders share no state and only add children, so calling one twice on
 * the same root doubles the model. Positions are local to the parent, and lengths along a cylinder
 * are given as half lengths because the primitive is two units tall. Nodes that clips turn are
 * pivots, with the visible parts hung below them.
 */
#include "content/models/prop_models.hpp"

#include "content/models/model_kit.hpp"
#include "engine/core/object.hpp"

namespace content {

using engine::primitive;
using engine::vec3;

namespace {
constexpr engine::color barrel_red{0.80f, 0.08f, 0.06f, 1};
constexpr engine::color smoke{0.25f, 0.24f, 0.22f, 1};
constexpr engine::color feathers{0.22f, 0.18f, 0.14f, 1};
constexpr engine::color beak{0.95f, 0.70f, 0.15f, 1};
}  // namespace

void build_barrel_model(engine::object& root) {
    // A Y scale of 0.6 gives a 1.2 m drum, so its centre sits at 0.6 to put the base on the
    // origin.
    part(root, "Drum", primitive::cylinder, {0, 0.6f, 0}, {0.7f, 0.6f, 0.7f}, barrel_red);
    part(root, "Rim_Top", primitive::cylinder, {0, 1.19f, 0}, {0.72f, 0.02f, 0.72f}, palette::gunmetal);
    // The hoops are 0.73 wide against the drum's 0.7, so they stand out from its side instead of
    // being buried in it.
    part(root, "Hoop_Upper", primitive::cylinder, {0, 0.85f, 0}, {0.73f, 0.025f, 0.73f}, palette::gunmetal);
    part(root, "Hoop_Lower", primitive::cylinder, {0, 0.35f, 0}, {0.73f, 0.025f, 0.73f}, palette::gunmetal);
    // z 0.35 is the drum's radius, so half of the plate's 0.02 thickness shows in front of the
    // surface.
    part(root, "Hazard", primitive::box, {0, 0.6f, 0.35f}, {0.3f, 0.3f, 0.02f}, palette::flash);
}

void build_rocket_model(engine::object& root, const engine::color& body) {
    // The 90 degree turn about X lays the cylinder's Y axis along Z. The tube then runs from z
    // -0.45 to 0.45, and the nose is centred on its front end.
    part(root, "Tube", primitive::cylinder, {}, {0.14f, 0.45f, 0.14f}, body, {90, 0, 0});
    part(root, "Nose", primitive::sphere, {0, 0, 0.45f}, {0.14f, 0.14f, 0.3f}, palette::gunmetal);
    part(root, "Fins", primitive::box, {0, 0, -0.4f}, {0.4f, 0.04f, 0.14f}, palette::gunmetal);
    part(root, "Fins_V", primitive::box, {0, 0, -0.4f}, {0.04f, 0.4f, 0.14f}, palette::gunmetal);
    part(root, "Flame", primitive::sphere, {0, 0, -0.55f}, {0.12f, 0.12f, 0.25f}, palette::fire);
}

void build_shell_model(engine::object& root) {
    part(root, "Case", primitive::cylinder, {}, {0.012f, 0.03f, 0.012f}, palette::brass, {90, 0, 0});
    part(root, "Rim", primitive::cylinder, {0, 0, -0.03f}, {0.014f, 0.003f, 0.014f}, palette::brass, {90, 0, 0});
}

void build_tracer_model(engine::object& root, float length, const engine::color& glow) {
    // Shifting the centre by half the length makes the streak start at the root and reach forward:
    // a length of 2 covers z 0 to 2.
    part(root, "Streak", primitive::box, {0, 0, length * 0.5f}, {0.04f, 0.04f, length}, glow);
}

void build_golden_bullet_model(engine::object& root) {
    // The parts hang under a Model pivot, so they can be turned or moved together without touching
    // the root's own transform.
    engine::object& model = pivot(root, "Model");
    part(model, "Core", primitive::cylinder, {}, {0.02f, 0.03f, 0.02f}, palette::gold, {90, 0, 0});
    part(model, "Tip", primitive::sphere, {0, 0, 0.03f}, {0.02f, 0.02f, 0.035f}, palette::gold);
    // Centred at -0.25 and 0.45 long, the glow trails from z -0.025 to -0.475 behind the bullet.
    part(model, "Glow", primitive::box, {0, 0, -0.25f}, {0.01f, 0.01f, 0.45f}, palette::tracer);
}

void build_muzzle_flash_model(engine::object& root, float size) {
    // Every dimension is a multiple of size, so the flash keeps its shape at any scale; size 0.5
    // gives a core 0.8 long.
    part(root, "Core", primitive::sphere, {}, {size, size, size * 1.6f}, palette::flash);
    part(root, "Star_H", primitive::box, {0, 0, size * 0.4f}, {size * 1.8f, size * 0.15f, size * 0.15f}, palette::fire);
    part(root, "Star_V", primitive::box, {0, 0, size * 0.4f}, {size * 0.15f, size * 1.8f, size * 0.15f}, palette::fire);
}

void build_explosion_model(engine::object& root, float size) {
    // Offsets and diameters both scale with size. At size 4 the fireball is centred 1.2 up with
    // radius 2, so its underside dips 0.8 below the origin.
    part(root, "Fireball", primitive::sphere, {0, size * 0.3f, 0}, vec3{1, 1, 1} * size, palette::fire);
    part(root, "Core", primitive::sphere, {0, size * 0.35f, 0}, vec3{1, 1, 1} * (size * 0.6f), palette::flash);
    part(root, "Puff_L", primitive::sphere, {-size * 0.45f, size * 0.2f, 0.1f * size}, vec3{1, 1, 1} * (size * 0.55f), palette::fire);
    part(root, "Puff_R", primitive::sphere, {size * 0.4f, size * 0.25f, -0.15f * size}, vec3{1, 1, 1} * (size * 0.5f), palette::flash);
    part(root, "Smoke", primitive::sphere, {0, size * 0.85f, 0}, vec3{1.1f, 0.7f, 1.1f} * size, smoke);
}

// A burst wide enough to see in the scope at the far end of the range: a bright core, a darker
// cloud round it and drops flung outward.
void build_blood_model(engine::object& root) {
    constexpr engine::color bright{0.85f, 0.05f, 0.04f, 1};
    part(root, "Burst", primitive::sphere, {}, {0.42f, 0.42f, 0.42f}, bright);
    part(root, "Cloud", primitive::sphere, {0.05f, 0.1f, -0.08f}, {0.6f, 0.5f, 0.55f}, palette::blood);
    // Each drop's centre is at least 0.28 from the origin. With its radius of 0.07 it clears the
    // burst's 0.21 radius and shows as a separate speck.
    const vec3 drops[] = {{0.32f, 0.18f, 0.1f}, {-0.3f, 0.22f, -0.05f}, {0.12f, 0.38f, 0.0f},
                          {-0.18f, -0.1f, 0.2f}, {0.26f, -0.16f, -0.14f}, {0.0f, 0.12f, 0.34f}};
    for (const vec3& d : drops) part(root, "Spray", primitive::sphere, d, {0.14f, 0.14f, 0.14f}, bright);
}

void build_bird_model(engine::object& root) {
    part(root, "Body", primitive::sphere, {}, {0.3f, 0.25f, 0.6f}, feathers);
    part(root, "Head", primitive::sphere, {0, 0.08f, 0.33f}, {0.18f, 0.18f, 0.18f}, feathers);
    part(root, "Beak", primitive::box, {0, 0.06f, 0.46f}, {0.05f, 0.05f, 0.12f}, beak);
    part(root, "Tail", primitive::box, {0, 0, -0.38f}, {0.22f, 0.03f, 0.2f}, feathers);
    // The pivot is the shoulder, just inside the body's side. The feathers are 0.84 wide and
    // centred 0.42 out, so their inner edge lies on the pivot and the wing swings from there, not
    // about its middle.
    engine::object& left = pivot(root, bird_paths::wing_l, {-0.12f, 0.05f, 0});
    part(left, "Feathers", primitive::box, {-0.42f, 0, 0}, {0.84f, 0.03f, 0.3f}, feathers);
    engine::object& right = pivot(root, bird_paths::wing_r, {0.12f, 0.05f, 0});
    part(right, "Feathers", primitive::box, {0.42f, 0, 0}, {0.84f, 0.03f, 0.3f}, feathers);
}

}  // namespace content
