#include "content/models/soldier_model.hpp"

#include <cmath>

#include "content/models/model_kit.hpp"
#include "content/models/soldier_gear.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

using engine::primitive;
using engine::vec3;

namespace {

constexpr engine::color eyes{0.08f, 0.06f, 0.05f, 1};

// A rounded limb of `length` and `thickness` (a low capsule shared by every soldier, so a
// dozen of them stay within a phone's budget).
engine::object& limb(engine::object& parent, const char* name, const vec3& at, float length, float thickness,
                     const engine::color& c) {
    return coarse_part(parent, name, primitive::capsule, at, {thickness, length * 0.5f, thickness}, c);
}

void build_leg(engine::object& hips, const char* name, float side, const soldier_look& look) {
    engine::object& leg = pivot(hips, name, {side * 0.1f, -0.05f, 0});
    limb(leg, "Thigh", {0, -0.22f, 0}, 0.47f, 0.17f, look.trousers);
    limb(leg, "Shin", {0, -0.62f, 0}, 0.44f, 0.15f, look.trousers);
    merged_part(leg, "Boot", "soldier_boot",
                {{primitive::box, {0, -0.85f, 0.04f}, {0.16f, 0.11f, 0.27f}},
                 {primitive::box, {0, -0.87f, 0.16f}, {0.15f, 0.08f, 0.06f}, {20, 0, 0}}},
                palette::boots);
}

// Shoulder, elbow and hand; the arm hangs along its joints' -Y.
void build_arm(engine::object& torso, const char* name, const vec3& shoulder, const soldier_look& look) {
    engine::object& arm = pivot(torso, name, shoulder, {-30, 0, 0});
    limb(arm, "Upper", {0, -soldier_rig::upper_arm * 0.5f, 0}, 0.32f, 0.12f, look.uniform);
    engine::object& elbow = pivot(arm, "Elbow", {0, -soldier_rig::upper_arm, 0});
    limb(elbow, "Fore", {0, -soldier_rig::forearm * 0.45f, 0}, 0.28f, 0.11f, look.uniform);
    part(elbow, "Hand", primitive::box, {0, -soldier_rig::forearm, 0}, {0.09f, 0.1f, 0.09f}, palette::skin);
}

void build_head(engine::object& torso, const soldier_look& look) {
    part(torso, "Neck", primitive::box, {0, 0.54f, 0}, {0.1f, 0.1f, 0.1f}, palette::skin);
    engine::object& head = pivot(torso, "Head", {0, soldier_size::head_height - soldier_size::hip_height - 0.05f, 0});
    part(head, "Face", primitive::sphere, {}, {0.24f, 0.26f, 0.24f}, palette::skin);
    // A dark brow band and a nose: a face reads from the front even a few pixels across.
    part(head, "Eyes", primitive::box, {0, 0.01f, 0.105f}, {0.16f, 0.035f, 0.03f}, eyes);
    part(head, "Nose", primitive::box, {0, -0.03f, 0.12f}, {0.035f, 0.05f, 0.03f}, palette::skin);
    dress_head(head, look);
}

// Held across the chest: the right hand on the grip behind the magazine, the left on the
// fore-end under the barrel.
void build_carried_rifle(engine::object& torso) {
    engine::object& rifle = pivot(torso, "Rifle", soldier_rig::rifle);
    // Receiver, barrel and magazine; stock, grip and fore-end: two draws for the whole rifle.
    merged_part(rifle, "Metal", "soldier_rifle_metal",
                {{primitive::box, {0, 0, 0}, {0.06f, 0.09f, 0.5f}},
                 {primitive::box, {0, 0.02f, 0.38f}, {0.025f, 0.025f, 0.3f}},
                 {primitive::box, {0, -0.09f, 0.05f}, {0.04f, 0.12f, 0.07f}, {10, 0, 0}}},
                palette::gunmetal);
    merged_part(rifle, "Wood", "soldier_rifle_wood",
                {{primitive::box, {0, -0.03f, -0.33f}, {0.05f, 0.11f, 0.2f}},
                 {primitive::box, {0, -0.07f, -0.1f}, {0.04f, 0.1f, 0.05f}, {-15, 0, 0}},
                 {primitive::box, {0, -0.01f, 0.16f}, {0.07f, 0.07f, 0.2f}}},
                palette::wood);
    pivot(rifle, "Muzzle", {0, 0.02f, 0.54f});
}

// Hidden until a hit shows them: a dark patch on the chest, and drops that burst out across the
// line of sight (the spray's +Z is turned toward the shooter), big enough to see through the
// scope at the far end of the range.
void build_wound(engine::object& at) {
    // A bright core that shows on dark cloth in a dark rim that shows on red.
    constexpr engine::color dark{0.22f, 0.01f, 0.01f, 1};
    constexpr engine::color bright{0.85f, 0.05f, 0.04f, 1};
    engine::object& wound = pivot(at, "Wound", {-0.1f, 0.09f, 0});  // high on the left, clear of his arms
    merged_part(wound, "Rim", "soldier_wound",
                {{primitive::box, {0, 0, 0.005f}, {0.19f, 0.16f, 0.01f}, {0, 0, 12}},
                 {primitive::box, {0.03f, -0.1f, 0.006f}, {0.06f, 0.12f, 0.01f}}},
                dark);
    part(wound, "Core", primitive::box, {0, 0.01f, 0.008f}, {0.1f, 0.08f, 0.01f}, bright, {0, 0, -8});
    wound.set_active(false);
    engine::object& spray = pivot(at, "Spray");
    coarse_part(spray, "Mist", primitive::sphere, {0, 0.02f, 0.05f}, {0.3f, 0.26f, 0.2f}, bright);
    const vec3 drops[] = {{0.13f, 0.1f, 0}, {-0.12f, 0.08f, 0}, {0.19f, -0.02f, 0}, {-0.17f, 0.0f, -0.03f},
                          {0.05f, 0.18f, 0}, {-0.06f, 0.16f, -0.03f}};
    for (const vec3& d : drops) part(spray, "Drop", primitive::box, d, {0.08f, 0.08f, 0.08f}, bright, {0, 0, 45});
    spray.set_active(false);
}

// Rotation that turns the +Y axis onto `dir`.
engine::quat rotation_from_up(const vec3& dir) {
    // The direction must not have zero length, as it is normalised here.
    vec3 d = engine::normalize(dir);
    vec3 axis = engine::cross(vec3::up(), d);
    float c = engine::dot(vec3::up(), d);
    // A direction parallel to +Y leaves no usable cross product. Straight up needs no turn;
    // straight down needs half a turn, for which the X axis serves.
    if (engine::length(axis) < 1e-6f) return c > 0 ? engine::quat{} : engine::angle_axis(180, vec3::right());
    return engine::angle_axis(std::acos(c) * engine::rad_to_deg, axis);
}

}  // namespace

engine::object& build_soldier_model(engine::object& root, const soldier_look& look) {
    add_soldier_meshes(root.w());
    engine::object& body = pivot(root, soldier_paths::body);
    engine::object& hips = pivot(body, "Hips", {0, soldier_size::hip_height, 0});
    part(hips, "Pelvis", primitive::box, {0, -0.02f, 0}, {0.36f, 0.2f, 0.22f}, look.trousers);
    build_leg(hips, "Leg_L", -1, look);
    build_leg(hips, "Leg_R", 1, look);

    engine::object& torso = pivot(hips, "Torso", {0, 0.05f, 0});
    part(torso, "Chest", primitive::box, {0, 0.25f, 0}, {0.42f, 0.5f, 0.24f}, look.uniform);
    dress_body(hips, torso, look);
    build_head(torso, look);
    build_arm(torso, "Arm_L", soldier_rig::shoulder_l, look);
    build_arm(torso, "Arm_R", soldier_rig::shoulder_r, look);
    if (look.kit != outfit::civilian) build_carried_rifle(torso);
    build_wound(pivot(torso, "BloodPos", {0, 0.3f, 0.14f}));
    if (look.ground_shadow)
        part(root, "Shadow", primitive::cylinder, {0, 0.03f, 0}, {0.85f, 0.005f, 0.7f}, palette::ground_shadow);
    return body;
}

// The scale of 0.3 applies to everything below the bar, so the 3-unit fill appears 0.9 wide if the
// parent is unscaled.
engine::object& build_health_bar(engine::object& parent, float height) {
    engine::object& bar = pivot(parent, "HealthBar", {0, height, 0});
    bar.set_local_scale({0.3f, 0.3f, 0.3f});
    // The dark frame is part of the fill and empties with it: a dead soldier keeps no empty bar.
    engine::object& fill = pivot(bar, "Fill");
    // Slightly larger than the bar in width and height, so it shows as a rim, but thinner (0.12
    // against 0.16), so the coloured bar stands out in front and behind.
    part(fill, "Back", primitive::box, {0, 0, 0}, {3.1f, 0.38f, 0.12f}, palette::health_back);
    part(fill, "Bar", primitive::box, {}, {3.0f, 0.3f, 0.16f}, palette::health_fill);
    return bar;
}

engine::object& build_parachute(engine::object& root, const engine::color& canopy) {
    engine::object& chute = pivot(root, "Parachute", {0, 1.5f, 0});
    part(chute, "Canopy", primitive::sphere, {0, 2.6f, 0}, {3.4f, 1.1f, 3.4f}, canopy);
    part(chute, "Vent", primitive::cylinder, {0, 3.12f, 0}, {0.6f, 0.04f, 0.6f}, palette::steel);
    // Both arrays are in the same corner order: entry i has matching signs of X and Z in each, so
    // the lines do not cross.
    const vec3 harness[4] = {{-0.2f, 0, 0.08f}, {0.2f, 0, 0.08f}, {-0.2f, 0, -0.08f}, {0.2f, 0, -0.08f}};
    const vec3 rim[4] = {{-1.45f, 2.45f, 1.0f}, {1.45f, 2.45f, 1.0f}, {-1.45f, 2.45f, -1.0f}, {1.45f, 2.45f, -1.0f}};
    for (int i = 0; i < 4; ++i) {
        vec3 span = rim[i] - harness[i];
        // A thin box centred halfway between the two ends and as long as the gap. For i = 0 the
        // span is (-1.25, 2.45, 0.92), about 2.9 long, centred at (-0.825, 1.225, 0.54).
        engine::object& line = part(chute, "Line", primitive::box, (rim[i] + harness[i]) * 0.5f,
                                    {0.02f, engine::length(span), 0.02f}, palette::steel);
        // The box's long side is its Y axis, so it is turned onto the span; turning about its
        // centre brings both ends to their points.
        line.set_local_rotation(rotation_from_up(span));
    }
    return chute;
}

}  // namespace content
