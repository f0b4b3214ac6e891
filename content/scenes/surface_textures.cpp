/*
 * Paints the scenery's grey patterns and decides which one a shape gets. Each pattern is a
 * function from a place on the tile to a brightness, and one table ties it to its surface, its
 * texture name and its size in the world. A second table maps name prefixes to surfaces, so a
 * shape's name leads through surface_of and surface_texture to the texture to ask for.
 * add_surface_textures registers the textures with a maker each, and the maker runs the pattern
 * over all pixels when it is called.
 */
#include "content/scenes/surface_textures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/tiling_noise.hpp"

namespace content {

namespace {

constexpr int side = 128;  // pixels; a power of two for the mipmaps
constexpr float two_pi = 6.2831853f;

// Smooth noise on [0,1)^2 with `cells` lattice cells a side, wrapping so the tile repeats.
float noise(float u, float v, int cells, int seed) {
    // The lattice repeats after `cells`, the same number u and v are scaled by, so the pattern at
    // 1 meets the one at 0. That needs a whole number of cells.
    return engine::tiling_noise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, static_cast<std::uint32_t>(seed));
}

// A fixed value per lattice corner (a plank's or a brick's own shade).
float lattice(int x, int y, int seed) { return engine::tiling_noise(static_cast<float>(x), static_cast<float>(y), 1 << 16, static_cast<std::uint32_t>(seed)); }

// Three octaves, 0..1.
float fbm(float u, float v, int cells, int seed) {
    // The weights add up to 1, which keeps the sum in the range of a single noise. Each octave
    // doubles the cells, so all three still wrap at the tile's edge.
    return (noise(u, v, cells, seed) * 0.57f + noise(u, v, cells * 2, seed + 1) * 0.29f + noise(u, v, cells * 4, seed + 2) * 0.14f);
}

// 64 cells across 128 pixels make specks about two pixels wide.
float grain(float u, float v, int seed) { return noise(u, v, 64, seed); }

// Brightness 0..1 where 1 is the shape's own colour; u, v in [0,1) across the tile.
float sand(float u, float v) {
    // The warp shifts the ripples by up to two and a half of their periods, which bends them. Nine
    // whole ripples fit the tile, so the last one runs into the first.
    float warp = fbm(u, v, 4, 11) * 2.5f;
    float ripple = 0.5f + 0.5f * std::sin(two_pi * (v * 9 + warp));
    return 0.8f + 0.12f * ripple + 0.08f * grain(u, v, 12);
}
float snow(float u, float v) {
    float sparkle = grain(u, v, 21) > 0.93f ? 0.05f : 0.0f;
    // Can come to slightly over 1 on a sparkle (0.88 + 0.09 + 0.05 = 1.02); pixels() clamps it.
    return 0.88f + 0.09f * fbm(u, v, 4, 22) + sparkle;
}
float grass(float u, float v) {
    float blades = grain(u, v * 0.5f, 31);
    return 0.68f + 0.22f * fbm(u, v, 4, 32) + 0.12f * blades;
}
float earth(float u, float v) {
    float stones = grain(u, v, 41) > 0.85f ? -0.12f : 0.0f;
    return 0.7f + 0.25f * fbm(u, v, 8, 42) + stones;
}
float asphalt(float u, float v) {
    // Cracks follow the line where the noise crosses one half: 0.495 is on a crack, 0.52 is not. A
    // wider tolerance makes them broader.
    float crack = std::fabs(fbm(u, v, 4, 51) - 0.5f) < 0.01f ? -0.25f : 0.0f;
    return 0.78f + 0.1f * fbm(u, v, 8, 52) + 0.1f * grain(u, v, 53) + crack;
}
// `width` is a share of one piece and counts on both sides of a joint. With 4 pieces and a width
// of 0.06, t = 0.26 gives f = 0.04, on the joint, and t = 0.3 gives f = 0.2, off it. Taking the
// floor away lets t run past 1, as the shifted rows of planks and bricks do.
float joint(float t, int count, float width) {  // 1 on the joints between `count` pieces
    float f = t * static_cast<float>(count);
    f -= std::floor(f);
    return f < width || f > 1 - width ? 1.0f : 0.0f;
}
float concrete(float u, float v) {
    // The larger of the two, not their sum, so a crossing is no darker than a single joint. Two
    // slabs to a 4 metre tile make each 2 metres.
    float slab = std::max(joint(u, 2, 0.01f), joint(v, 2, 0.01f));
    return 0.8f + 0.15f * fbm(u, v, 6, 61) - 0.2f * slab;
}
float planks(float u, float v) {
    int row = static_cast<int>(v * 8);
    float tone = lattice(row, 0, 71) * 0.15f;
    // One long joint on each side of a plank and one end joint per row, moved along by the row's
    // own lattice value so that the ends don't line up.
    float gap = joint(v, 8, 0.04f) + joint(u + lattice(row, 1, 72), 1, 0.01f);
    float wood = 0.5f + 0.5f * std::sin(two_pi * (v * 40 + fbm(u, v, 4, 73) * 3));
    // The wood is capped at 1 before the gap is taken off, and the gap is capped too, so a corner
    // where both joints meet is no darker than either.
    return std::min(1.0f, 0.78f + tone + 0.08f * wood) - 0.35f * std::min(gap, 1.0f);
}
float plaster(float u, float v) {
    return 0.82f + 0.14f * fbm(u, v, 4, 81) + 0.04f * grain(u, v, 82);
}
float brick(float u, float v) {
    int row = static_cast<int>(v * 8);
    // Odd rows move by half a brick: four bricks to the tile make each 0.25 wide.
    float shifted = u + (row % 2 ? 0.125f : 0.0f);
    float mortar = std::max(joint(v, 8, 0.06f), joint(shifted, 4, 0.03f));
    // The remainder keeps a brick cut by the tile's edge in one shade: in an odd row u = 0.95
    // gives 1.075 * 4 = 4.3, brick 4, which becomes brick 0, the same as at u = 0.
    float tone = lattice(static_cast<int>(shifted * 4) % 4, row, 91) * 0.18f;
    return mortar > 0 ? 1.0f : 0.7f + tone + 0.08f * grain(u, v, 92);
}
float metal(float u, float v) {
    // Sixteen whole ribs on a 3 metre tile, about 19 cm each.
    float rib = 0.5f + 0.5f * std::cos(two_pi * u * 16);
    float streak = noise(u, v * 0.1f, 16, 101);
    return 0.72f + 0.18f * rib + 0.1f * streak;
}
float panels(float u, float v) {
    float seam = std::max(joint(u, 2, 0.012f), joint(v, 2, 0.012f));
    // Position within one of the tile's two by two panels, so the window's limits are shares of a
    // panel: 0.3 to 0.7 of 3.5 metres is 1.4 metres wide.
    float fu = u * 2 - std::floor(u * 2), fv = v * 2 - std::floor(v * 2);
    bool window = fu > 0.3f && fu < 0.7f && fv > 0.35f && fv < 0.75f;
    if (window) return 0.25f + 0.1f * fv;
    return 0.85f + 0.1f * fbm(u, v, 4, 111) - 0.3f * seam;
}
float crate(float u, float v) {
    bool frame = u < 0.08f || u > 0.92f || v < 0.08f || v > 0.92f;
    float slat = joint(v, 5, 0.025f);
    float wood = 0.5f + 0.5f * std::sin(two_pi * (v * 30 + fbm(u, v, 4, 121) * 2));
    // The slat lines are taken off the frame as well as the boards, bringing the frame down to
    // 0.3.
    return (frame ? 0.7f : 0.85f + 0.06f * wood) - 0.4f * slat;
}
float container(float u, float v) {
    float f = u * 10 - std::floor(u * 10);
    // The four steps across a rib are a bright face, a slope, a recessed face and a darker slope.
    // Ten ribs on 2.5 metres make each 25 cm.
    float rib = f < 0.35f ? 1.0f : (f < 0.5f ? 0.75f : (f < 0.85f ? 0.88f : 0.7f));  // trapezoid ribs
    return rib * (0.9f + 0.1f * noise(u, v, 8, 131));
}
float bark(float u, float v) {  // furrows running up the trunk, wandering a little
    float furrow = std::sin(two_pi * (u * 10 + 0.6f * noise(u, v, 4, 141)));
    return 0.62f + 0.22f * furrow + 0.12f * noise(u, v, 16, 142);
}
float leaves(float u, float v) {
    // Where the grain is 0.3 or less the leaf noise counts for 0.28 instead of 0.4, leaving darker
    // specks.
    return 0.6f + 0.4f * fbm(u, v, 8, 151) * (grain(u, v, 152) > 0.3f ? 1.0f : 0.7f);
}
float rock(float u, float v) {
    // Six whole bands, each bent by up to one band's height.
    float strata = 0.5f + 0.5f * std::sin(two_pi * (v * 6 + fbm(u, v, 4, 161)));
    return 0.66f + 0.2f * fbm(u, v, 8, 162) + 0.14f * strata;
}
float canvas(float u, float v) {
    // Each thread is four pixels, two of which fall on the joint. Where threads cross, both count
    // and the dimming doubles to 0.06.
    float weave = (joint(u, 32, 0.2f) + joint(v, 32, 0.2f)) * 0.03f;
    return 0.86f + 0.1f * fbm(u, v, 4, 171) - weave;
}

struct surface_look {
    surface kind;
    const char* texture;
    float metres;  // of the world a repeat
    float (*brightness)(float u, float v);
};

// One row for each surface except `none`, hence the count less one. A surface added to the enum
// needs a row here too, or the last entry stays zeroed with a null name and a null function.
constexpr std::array<surface_look, static_cast<std::size_t>(surface::count) - 1> looks{{
    {surface::sand, "surface_sand", 6, sand},
    {surface::snow, "surface_snow", 8, snow},
    {surface::grass, "surface_grass", 5, grass},
    {surface::earth, "surface_earth", 5, earth},
    {surface::asphalt, "surface_asphalt", 6, asphalt},
    {surface::concrete, "surface_concrete", 4, concrete},
    {surface::planks, "surface_planks", 3, planks},
    {surface::plaster, "surface_plaster", 4, plaster},
    {surface::brick, "surface_brick", 2.5f, brick},
    {surface::metal, "surface_metal", 3, metal},
    {surface::panels, "surface_panels", 7, panels},
    {surface::crate, "surface_crate", 1.5f, crate},
    {surface::container, "surface_container", 2.5f, container},
    {surface::bark, "surface_bark", 2, bark},
    {surface::leaves, "surface_leaves", 3, leaves},
    {surface::rock, "surface_rock", 6, rock},
    {surface::canvas, "surface_canvas", 2, canvas},
}};

// Name prefixes of the generated environments' shapes and ground, and what they are made of.
constexpr std::pair<std::string_view, surface> made_of[] = {
    {"sand", surface::sand},           {"canyon_floor", surface::earth},   {"snowfield", surface::snow},
    {"forest_floor", surface::grass},  {"grass", surface::grass},          {"runway", surface::asphalt},
    {"streets", surface::asphalt},     {"roof", surface::concrete},        {"bridge", surface::planks},
    {"main_quay", surface::planks},    {"lighthouse_pier", surface::planks}, {"yard", surface::concrete},
    {"house", surface::plaster},       {"mud_wall", surface::plaster},     {"barracks", surface::metal},
    {"bunker", surface::concrete},     {"hangar", surface::metal},         {"warehouse", surface::brick},
    {"block", surface::panels},        {"tower", surface::panels},         {"container", surface::container},
    {"cover", surface::crate},         {"vantage_tower", surface::concrete}, {"canyon_wall", surface::rock},
    {"boulder", surface::rock},        {"tent", surface::canvas},          {"plane_body", surface::metal},
    {"plane_wing", surface::metal},    {"fuel_truck", surface::metal},     {"storage_tank", surface::metal},
    {"fuel_tank", surface::metal},     {"chimney", surface::brick},        {"water_tank", surface::metal},
    {"pipe", surface::metal},          {"tree_trunk", surface::bark},      {"log_pile", surface::bark},
    {"palm_trunk", surface::bark},     {"tree_canopy", surface::leaves},   {"palm_crown", surface::leaves},
    {"pillar", surface::concrete},     {"ac_unit", surface::metal},        {"crane", surface::metal},
    {"fence", surface::metal},
    {"parapet", surface::concrete},    {"stair_hut", surface::brick},      {"antenna", surface::metal},
    {"sidewalk", surface::concrete},   {"road", surface::asphalt},         {"overpass", surface::concrete},
    {"wreck", surface::metal},         {"taxiway", surface::asphalt},      {"apron", surface::concrete},
    {"marking", surface::asphalt},     {"plane_tail", surface::metal},     {"rack", surface::metal},
    {"walkway", surface::metal},       {"bund_wall", surface::concrete},   {"column", surface::metal},
    {"flare_stack", surface::metal},   {"control_room", surface::panels},
    {"door", surface::planks},         {"crate", surface::crate},          {"well", surface::rock},
    {"well_post", surface::bark},      {"well_beam", surface::bark},       {"stall_table", surface::planks},
    {"stall_awning", surface::canvas}, {"quay_edge", surface::concrete},   {"bollard", surface::metal},
    {"ship", surface::metal},          {"deck_house", surface::panels},    {"mast", surface::metal},
    {"gate", surface::metal},          {"radar", surface::metal},          {"watch", surface::planks},
    {"tower_leg", surface::bark},      {"tower_cabin", surface::planks},   {"spit", surface::bark},
    {"fire_stones", surface::rock},    {"tent_pole", surface::bark},      {"tower_roof", surface::snow},
    {"barracks_roof", surface::snow},
};

// Filled with 255 so that alpha stays opaque; only the three colour bytes are written below.
std::vector<std::uint8_t> pixels(float (*brightness)(float, float)) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side * 4), 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Sampled at pixel centres, so u and v never reach 0 or 1. The clamp matters because
            // some patterns go past 1, which would not fit a byte.
            float b = std::clamp(brightness((static_cast<float>(x) + 0.5f) / side, (static_cast<float>(y) + 0.5f) / side), 0.0f, 1.0f);
            auto g = static_cast<std::uint8_t>(b * 255 + 0.5f);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * side + x) * 4)];
            p[0] = p[1] = p[2] = g;
        }
    return rgba;
}

}  // namespace

std::string_view surface_texture(surface s) {
    // `none` has no row and falls through to the empty name.
    for (const surface_look& l : looks)
        if (l.kind == s) return l.texture;
    return {};
}

surface surface_of(std::string_view shape_name) {
    // The longest prefix wins: "vantage_tower" before "tower".
    surface best = surface::none;
    std::size_t best_length = 0;
    // The order of the table doesn't matter, only length: "barracks_roof" becomes snow although
    // "barracks" also matches. Matching stops at no word boundary, so a name like "sandbag" would
    // count as sand; give such a shape a longer prefix of its own. A name that matches nothing
    // stays `none`.
    for (const auto& [prefix, kind] : made_of)
        if (shape_name.starts_with(prefix) && prefix.size() > best_length) {
            best = kind;
            best_length = prefix.size();
        }
    return best;
}

void add_surface_textures(engine::world& w) {
    auto& assets = engine::render_assets::of(w);
    // Textures already present are skipped, so calling again adds nothing. The maker keeps a
    // reference to its row, which is sound because the table lives as long as the program; a row
    // copied into a local would be gone by the time the maker runs.
    for (const surface_look& l : looks)
        if (!assets.has_texture(engine::intern(l.texture)))
            assets.add_tiled_texture(l.texture, side, side, engine::render_assets::texture_maker([&l] { return pixels(l.brightness); }), l.metres);
}

}  // namespace content
