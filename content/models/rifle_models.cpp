/*
 * Builds the four first-person rifles from one set of construction steps, with a table row
 * supplying the colours, sizes and optional parts. build_rifle_model looks up the row, creates the
 * Model pivot and hangs everything else below it. The named pivots form the paths that clips and
 * other code look up, so they exist for each rifle even where nothing is drawn. Pivots copy their
 * parent's layer as they are made, so set the root's layer first or change the whole tree
 * afterwards.
 */
#include "content/models/rifle_models.hpp"

#include "content/models/model_kit.hpp"
#include "engine/core/object.hpp"

namespace content {

using engine::primitive;
using engine::vec3;

namespace {

// What tells the four rifles apart at a glance.
struct rifle_style {
    std::string_view name;
    engine::color furniture;   // stock and fore-end
    engine::color metal;
    float barrel_length;
    float barrel_width;
    float scope_length;
    float scope_width;
    // Zero means no visible magazine, as on the bolt-action rifle.
    float magazine_height;
    bool bipod;
    bool muzzle_brake;
    bool cheek_riser;
};

constexpr engine::color black_polymer{0.09f, 0.09f, 0.10f, 1};
constexpr engine::color desert_tan{0.70f, 0.60f, 0.42f, 1};
constexpr engine::color olive{0.33f, 0.36f, 0.22f, 1};

// The enum value is the row index, so rows must stay in the order of rifle_kind and k must be one
// of its enumerators: heavy is 1 and selects "Rifle_heavy". The table is static, so the returned
// reference stays valid.
const rifle_style& style_of(rifle_kind k) {
    static const rifle_style styles[] = {
        {"Rifle_bolt_action", palette::wood, palette::gunmetal, 0.55f, 0.03f, 0.32f, 0.04f, 0.0f, false, false, false},
        {"Rifle_heavy", olive, black_polymer, 0.75f, 0.045f, 0.36f, 0.045f, 0.16f, true, true, false},
        {"Rifle_marksman", black_polymer, palette::gunmetal, 0.42f, 0.035f, 0.40f, 0.055f, 0.11f, false, false, true},
        {"Rifle_long_range", desert_tan, palette::gunmetal, 0.9f, 0.035f, 0.5f, 0.045f, 0.07f, true, false, true},
    };
    return styles[static_cast<int>(k)];
}

void build_furniture(engine::object& model, const rifle_style& s) {
    part(model, "Stock", primitive::box, {0, -0.04f, -0.28f}, {0.05f, 0.11f, 0.32f}, s.furniture);
    part(model, "Grip", primitive::box, {0, -0.1f, -0.08f}, {0.04f, 0.1f, 0.05f}, s.furniture, {20, 0, 0});
    part(model, "ForeEnd", primitive::box, {0, -0.02f, 0.2f}, {0.055f, 0.06f, 0.36f}, s.furniture);
    // The riser spans y 0.01 to 0.05 while the stock's top is at 0.015, so it overlaps slightly
    // and leaves no gap.
    if (s.cheek_riser) part(model, "Cheek", primitive::box, {0, 0.03f, -0.25f}, {0.045f, 0.04f, 0.14f}, s.metal);
}

void build_action(engine::object& model, const rifle_style& s) {
    part(model, "Receiver", primitive::box, {0, 0.01f, 0}, {0.05f, 0.06f, 0.22f}, s.metal);
    // The cylinder's Y scale is a half length. The barrel starts at the receiver's front face, z
    // 0.11: for length 0.55 its centre is 0.385 and its tip 0.66.
    float half = s.barrel_length * 0.5f;
    part(model, "Barrel", primitive::cylinder, {0, 0.02f, 0.11f + half}, {s.barrel_width, half, s.barrel_width}, s.metal,
         {90, 0, 0});
    float tip = 0.11f + s.barrel_length;
    if (s.muzzle_brake) part(model, "Brake", primitive::box, {0, 0.02f, tip}, {0.08f, 0.06f, 0.08f}, s.metal);
    // 0.05 past the tip puts the point just beyond the brake, which reaches 0.04 past it.
    pivot(model, "Muzzle", {0, 0.02f, tip + 0.05f});

    // The offset is repeated as bolt_rest in rifle_anim.cpp; change both together.
    engine::object& bolt = pivot(model, "Bolt", {0.035f, 0.02f, -0.02f});
    part(bolt, "Handle", primitive::box, {0.03f, 0, 0}, {0.06f, 0.012f, 0.012f}, palette::steel);
    part(bolt, "Knob", primitive::sphere, {0.065f, 0, 0}, {0.025f, 0.025f, 0.025f}, palette::steel);
    pivot(model, "ShellSpawn", {0.04f, 0.04f, 0.02f});

    // Made even when there is no box to draw, so the Reload curve still has its node. The box
    // hangs down from the pivot: a height of 0.16 centres it at -0.08 and keeps its top on the
    // pivot.
    engine::object& mag = pivot(model, "Magazine", {0, -0.05f, 0.03f});
    if (s.magazine_height > 0)
        part(mag, "Box", primitive::box, {0, -s.magazine_height * 0.5f, 0}, {0.04f, s.magazine_height, 0.08f}, s.metal);
}

void build_scope(engine::object& model, const rifle_style& s) {
    float half = s.scope_length * 0.5f;
    part(model, "Scope", primitive::cylinder, {0, 0.09f, 0.02f}, {s.scope_width, half, s.scope_width}, black_polymer,
         {90, 0, 0});
    // The lens sits on the scope's front end and is a quarter wider than the tube, so its rim
    // shows around it.
    part(model, "Lens", primitive::cylinder, {0, 0.09f, 0.02f + half}, {s.scope_width * 1.25f, 0.01f, s.scope_width * 1.25f},
         palette::glass, {90, 0, 0});
    part(model, "Mount", primitive::box, {0, 0.055f, 0.02f}, {0.03f, 0.03f, 0.12f}, s.metal);
}

void build_bipod(engine::object& model, const rifle_style& s) {
    // The legs attach 55% of the way along the barrel; for length 0.75 that is z 0.5225. The
    // opposite 15 degree tilts spread the feet outward.
    float z = 0.11f + s.barrel_length * 0.55f;
    part(model, "Leg_L", primitive::box, {-0.04f, -0.12f, z}, {0.012f, 0.2f, 0.012f}, s.metal, {0, 0, -15});
    part(model, "Leg_R", primitive::box, {0.04f, -0.12f, z}, {0.012f, 0.2f, 0.012f}, s.metal, {0, 0, 15});
}

}  // namespace

std::string_view rifle_object_name(rifle_kind k) { return style_of(k).name; }

void build_rifle_model(engine::object& root, rifle_kind kind) {
    const rifle_style& s = style_of(kind);
    // Everything below goes under this pivot, not the root, so clips can move the rifle while the
    // root's transform stays free for other motion.
    engine::object& model = pivot(root, rifle_paths::model);
    build_furniture(model, s);
    build_action(model, s);
    build_scope(model, s);
    if (s.bipod) build_bipod(model, s);
}

}  // namespace content
