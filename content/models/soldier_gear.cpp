/*
 * Dresses a soldier by hanging tinted primitive shapes on his head, torso and hips. `dress_head`
 * and `dress_body` each switch on `look.kit` and hand over to small builders, which place pieces
 * in the joint's own frame, with +Z toward the front. Single pieces go through `part`, round ones
 * through `coarse_part`, and groups of one colour through `merged_part` under a mesh name.
 * `add_soldier_meshes` registers the round meshes in a world, and `coarse_part` refers to them by
 * the same names.
 */
#include "content/models/soldier_gear.hpp"

#include "content/models/model_kit.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/primitive_mesh.hpp"
#include "engine/render/render_assets.hpp"

namespace content {

using engine::primitive;
using engine::vec3;

namespace {

constexpr engine::color goggle_glass{0.85f, 0.55f, 0.15f, 1};
constexpr engine::color webbing{0.18f, 0.17f, 0.14f, 1};
constexpr engine::color braid{0.90f, 0.75f, 0.25f, 1};

// Registration and drawing both take their names from here, so the two cannot drift apart. Null
// means the shape has no coarse version; the shapes looped over in `add_soldier_meshes` must not
// return it, since the name is used there unchecked.
const char* coarse_mesh(primitive p) {
    switch (p) {
        case primitive::capsule: return soldier_limb_mesh;
        case primitive::sphere: return "soldier_ball";
        case primitive::cylinder: return "soldier_band";
        default: return nullptr;
    }
}

// Scales the colour and keeps alpha. Nothing is clamped, and a factor above 1 brightens: the
// rifleman's helmet band uses 2.2, which turns a channel of 0.2 into 0.44.
engine::color darker(const engine::color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The dome and brim of a combat helmet; `band` is a cloth band round it (goggles' strap or cover).
void helmet(engine::object& head, const soldier_look& look, const engine::color& band) {
    // Dome and brim share one tint, so they can be one mesh; the band has its own colour and stays
    // a separate part.
    merged_part(head, "Helmet", "soldier_helmet",
                {{primitive::sphere, {0, 0.06f, -0.01f}, {0.29f, 0.19f, 0.31f}},
                 {primitive::cylinder, {0, 0.03f, -0.01f}, {0.32f, 0.012f, 0.34f}}},
                look.helmet);
    // Slightly wider than the dome (0.295 against 0.29), or it would be buried inside it.
    coarse_part(head, "Band", primitive::cylinder, {0, 0.07f, -0.01f}, {0.295f, 0.03f, 0.315f}, band);
}

void goggles(engine::object& head, float y) {
    // Each helmet wears them at its own height, so each has its pair's mesh.
    merged_part(head, "Goggles", y > 0.09f ? "soldier_goggles_high" : "soldier_goggles",
                {{primitive::box, {-0.055f, y, 0.135f}, {0.07f, 0.045f, 0.03f}, {-15, 0, 0}},
                 {primitive::box, {0.055f, y, 0.135f}, {0.07f, 0.045f, 0.03f}, {-15, 0, 0}}},
                goggle_glass);
}

// The -14 degree roll lowers the +X side, and the badge sits at the front on the raised side.
void beret(engine::object& head, const soldier_look& look) {
    coarse_part(head, "Beret", primitive::sphere, {0.03f, 0.1f, -0.01f}, {0.28f, 0.09f, 0.29f}, look.helmet, {0, 0, -14});
    part(head, "Badge", primitive::box, {-0.06f, 0.1f, 0.125f}, {0.04f, 0.04f, 0.02f}, braid);
}

void jump_helmet(engine::object& head, const soldier_look& look) {
    coarse_part(head, "Helmet", primitive::sphere, {0, 0.05f, -0.01f}, {0.28f, 0.22f, 0.3f}, look.helmet);
    part(head, "ChinStrap", primitive::box, {0, -0.08f, 0.02f}, {0.25f, 0.02f, 0.12f}, webbing);
    goggles(head, 0.1f);
}

void peaked_cap(engine::object& head, const soldier_look& look) {
    constexpr engine::color cap_band{0.75f, 0.10f, 0.10f, 1};
    coarse_part(head, "Hair", primitive::sphere, {0, 0.04f, -0.015f}, {0.25f, 0.16f, 0.26f}, palette::boots);
    coarse_part(head, "CapCrown", primitive::cylinder, {0, 0.16f, -0.01f}, {0.34f, 0.05f, 0.36f}, look.helmet);
    coarse_part(head, "CapBand", primitive::cylinder, {0, 0.11f, -0.01f}, {0.29f, 0.04f, 0.31f}, cap_band);
    // Turning 10 degrees about X dips the front edge of the peak.
    part(head, "CapPeak", primitive::box, {0, 0.08f, 0.16f}, {0.22f, 0.02f, 0.1f}, palette::boots, {10, 0, 0});
}

// A strap worn from one shoulder across to the other hip, over the chest (`tilt` picks the shoulder).
void cross_strap(engine::object& torso, const char* name, float tilt, float depth, const engine::color& c) {
    // The strap's top end leans to +X for a negative tilt and to -X for a positive one. At -35
    // degrees, half the 0.6 length moves it 0.3 * sin 35, about 0.17, sideways, which is roughly
    // over the shoulder.
    part(torso, name, primitive::box, {0, 0.26f, depth}, {0.07f, 0.6f, 0.03f}, c, {0, 0, tilt});
}

void belt(engine::object& torso, const engine::color& c) {
    part(torso, "Belt", primitive::box, {0, 0.03f, 0}, {0.44f, 0.07f, 0.27f}, c);
}

void vest(engine::object& torso, const soldier_look& look) {
    part(torso, "Vest", primitive::box, {0, 0.3f, 0}, {0.44f, 0.3f, 0.27f}, look.gear);
}

void pack(engine::object& torso, const soldier_look& look) {
    part(torso, "Pack", primitive::box, {0, 0.28f, -0.18f}, {0.3f, 0.35f, 0.12f}, look.gear);
}

void rifleman_gear(engine::object& torso, const soldier_look& look) {
    vest(torso, look);
    // The vest is 0.27 deep, so its front lies at about z = 0.135. Pouches centred at 0.15 and
    // 0.05 thick sink slightly into it and stand out to 0.175.
    merged_part(torso, "Pouches", "soldier_pouches",
                {{primitive::box, {-0.12f, 0.22f, 0.15f}, {0.09f, 0.1f, 0.05f}},
                 {primitive::box, {0, 0.22f, 0.15f}, {0.09f, 0.1f, 0.05f}},
                 {primitive::box, {0.12f, 0.22f, 0.15f}, {0.09f, 0.1f, 0.05f}}},
                darker(look.gear, 0.7f));
    pack(torso, look);
    // The quarter turn about Z lays the cylinder across the back, so its Y scale becomes the
    // roll's width. It rests on the pack, whose top is at 0.28 + 0.175 = 0.455.
    coarse_part(torso, "Bedroll", primitive::cylinder, {0, 0.5f, -0.18f}, {0.11f, 0.17f, 0.11f}, darker(look.gear, 0.55f),
                {0, 0, 90});
}

void patrol_gear(engine::object& torso, const soldier_look& look) {
    belt(torso, webbing);
    merged_part(torso, "Bandolier", "soldier_bandolier",
                {{primitive::box, {0, 0.26f, 0.13f}, {0.07f, 0.6f, 0.03f}, {0, 0, 32}},
                 {primitive::box, {0, 0.26f, -0.13f}, {0.07f, 0.6f, 0.03f}, {0, 0, -32}}},
                look.gear);
}

void gunner_gear(engine::object& torso, const soldier_look& look) {
    vest(torso, look);
    // Depth 0.15 keeps the belt in front of the vest; the officer wears no vest, so his strap can
    // lie closer at 0.125.
    cross_strap(torso, "AmmoBelt", -35, 0.15f, palette::brass);
    part(torso, "Radio", primitive::box, {0, 0.3f, -0.19f}, {0.28f, 0.32f, 0.14f}, webbing);
    // Centred at 0.75 and 0.6 tall, it starts at 0.45, just inside the top of the radio at 0.46.
    part(torso, "Antenna", primitive::box, {0.1f, 0.75f, -0.2f}, {0.015f, 0.6f, 0.015f}, palette::gunmetal);
}

void paratrooper_gear(engine::object& torso, const soldier_look& look) {
    // The cross piece sits 0.005 further forward than the two uprights, so their front faces do
    // not coincide where they overlap.
    merged_part(torso, "Harness", "soldier_harness",
                {{primitive::box, {-0.11f, 0.26f, 0.13f}, {0.05f, 0.52f, 0.02f}},
                 {primitive::box, {0.11f, 0.26f, 0.13f}, {0.05f, 0.52f, 0.02f}},
                 {primitive::box, {0, 0.36f, 0.135f}, {0.3f, 0.05f, 0.02f}}},
                look.gear);
    part(torso, "Reserve", primitive::box, {0, 0.1f, 0.17f}, {0.26f, 0.15f, 0.09f}, darker(look.uniform, 0.6f));
    part(torso, "Container", primitive::box, {0, 0.28f, -0.18f}, {0.34f, 0.42f, 0.14f}, darker(look.uniform, 0.6f));
}

void officer_gear(engine::object& hips, engine::object& torso, const soldier_look& look) {
    belt(torso, look.gear);
    cross_strap(torso, "Strap", 30, 0.125f, look.gear);
    merged_part(torso, "ShoulderBoards", "soldier_shoulder_boards",
                {{primitive::box, {-0.16f, 0.5f, 0}, {0.12f, 0.025f, 0.12f}},
                 {primitive::box, {0.16f, 0.5f, 0}, {0.12f, 0.025f, 0.12f}}},
                braid);
    // Hung on the hips rather than the torso, so it does not follow when a clip bends or twists
    // the upper body.
    part(hips, "Holster", primitive::box, {0.22f, -0.04f, 0.02f}, {0.06f, 0.16f, 0.1f}, look.gear);
}

}  // namespace

void add_soldier_meshes(engine::world& w) {
    auto& assets = engine::render_assets::of(w);
    // The lookup by name makes a repeated call on the same world add nothing.
    for (primitive p : {primitive::capsule, primitive::sphere, primitive::cylinder})
        if (!assets.mesh(engine::intern(coarse_mesh(p)))) assets.add_mesh(coarse_mesh(p), engine::build_coarse_primitive_mesh(p));
}

engine::object& coarse_part(engine::object& parent, std::string name, primitive shape, const vec3& position,
                            const vec3& scale, const engine::color& tint, const vec3& euler_deg) {
    engine::object& o = part(parent, std::move(name), shape, position, scale, tint, euler_deg);
    // `part` has already given the object a mesh renderer; only its mesh is replaced. A shape
    // without a coarse name, such as a box, keeps the mesh it got from `part`.
    if (const char* mesh = coarse_mesh(shape)) o.get<engine::mesh_renderer>()->set_mesh(mesh);
    return o;
}

// `look.helmet` tints whatever covers the head: the helmet, the beret, the cap's crown or a
// civilian's hair. Rifleman and gunner share one helmet mesh and differ in tint, band and goggles.
void dress_head(engine::object& head, const soldier_look& look) {
    switch (look.kit) {
        case outfit::rifleman: helmet(head, look, darker(look.helmet, 2.2f)); break;
        case outfit::gunner:
            helmet(head, look, webbing);
            goggles(head, 0.085f);
            break;
        case outfit::patrol: beret(head, look); break;
        case outfit::paratrooper: jump_helmet(head, look); break;
        case outfit::officer: peaked_cap(head, look); break;
        case outfit::civilian:
            coarse_part(head, "Hair", primitive::sphere, {0, 0.05f, -0.02f}, {0.26f, 0.17f, 0.27f}, look.helmet);
            break;
    }
}

// Only the officer puts anything on `hips`. The switch has no default, so an outfit without a case
// here would go without gear.
void dress_body(engine::object& hips, engine::object& torso, const soldier_look& look) {
    switch (look.kit) {
        case outfit::rifleman: rifleman_gear(torso, look); break;
        case outfit::patrol: patrol_gear(torso, look); break;
        case outfit::gunner: gunner_gear(torso, look); break;
        case outfit::paratrooper: paratrooper_gear(torso, look); break;
        case outfit::officer: officer_gear(hips, torso, look); break;
        case outfit::civilian: break;
    }
}

}  // namespace content
