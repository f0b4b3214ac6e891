#include "content/scenes/horizon_ring.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

namespace {

using engine::vec3;

constexpr int columns = 240;       // around the ring
constexpr float ring_radius = 520;  // metres: past the 700 m ground's edge, inside the fog's reach
constexpr float foot = -30;         // metres: low enough to close the gap under the ground's edge
constexpr float two_pi = 6.2831853f;
constexpr int horizon_sectors = 8;

float wave(float a, float k, float phase) { return std::sin(a * k + phase); }

// Height in metres of the outline at angle `a` (radians), smooth or stepped by kind.
float outline(horizon_kind kind, float a) {
    switch (kind) {
        case horizon_kind::dunes: return 14 + 8 * wave(a, 5, 0.3f) + 5 * wave(a, 13, 1.1f);
        case horizon_kind::mountains:
            return 70 + 35 * wave(a, 3, 0.5f) + 18 * std::fabs(wave(a, 11, 0.2f)) + 8 * std::fabs(wave(a, 29, 2.0f));
        case horizon_kind::skyline: {  // blocks of towers, a few tall ones
            int block = static_cast<int>(a / two_pi * 80);
            float h = 25 + 20 * std::fabs(wave(static_cast<float>(block), 1.7f, 0.4f)) + (block % 7 == 0 ? 45 : 0);
            return h;
        }
        case horizon_kind::tree_line: return 22 + 4 * wave(a, 7, 0.1f) + 5 * std::fabs(wave(a, 97, 0.7f));
        case horizon_kind::cranes: {  // low sheds with a crane's tower here and there
            int slot = static_cast<int>(a / two_pi * 120);
            return slot % 15 == 0 ? 60.0f : (slot % 15 == 1 ? 52.0f : 10 + 6 * std::fabs(wave(static_cast<float>(slot), 2.3f, 0)));
        }
        case horizon_kind::tanks: {  // round tank tops and a chimney now and then
            int slot = static_cast<int>(a / two_pi * 100);
            float f = a / two_pi * 100 - static_cast<float>(slot);
            if (slot % 13 == 0) return f > 0.4f && f < 0.6f ? 75.0f : 12.0f;
            return 12 + 14 * std::sqrt(std::max(0.0f, 1 - (2 * f - 1) * (2 * f - 1)));
        }
        case horizon_kind::hills:
        default: return 30 + 15 * wave(a, 4, 0.9f) + 6 * wave(a, 9, 0.4f);
    }
}

engine::color colour_of(horizon_kind kind) {
    switch (kind) {
        case horizon_kind::dunes: return {0.62f, 0.5f, 0.36f, 1};
        case horizon_kind::mountains: return {0.42f, 0.45f, 0.5f, 1};
        case horizon_kind::skyline: return {0.38f, 0.4f, 0.45f, 1};
        case horizon_kind::tree_line: return {0.16f, 0.26f, 0.14f, 1};
        case horizon_kind::cranes:
        case horizon_kind::tanks: return {0.32f, 0.33f, 0.35f, 1};
        case horizon_kind::hills:
        default: return {0.35f, 0.4f, 0.3f, 1};
    }
}

}  // namespace

horizon_kind horizon_of(std::string_view environment) {
    constexpr std::pair<std::string_view, horizon_kind> kinds[] = {
        {"desert_village", horizon_kind::dunes}, {"canyon_road", horizon_kind::mountains},
        {"snow_base", horizon_kind::mountains},  {"city_rooftops", horizon_kind::skyline},
        {"forest_camp", horizon_kind::tree_line}, {"harbour", horizon_kind::cranes},
        {"refinery", horizon_kind::tanks},       {"airfield", horizon_kind::hills},
    };
    for (const auto& [name, kind] : kinds)
        if (name == environment) return kind;
    return horizon_kind::hills;
}

// Built things have square shoulders: each column its own flat-topped piece, so a tower's
// side stands upright instead of sloping to its neighbour.
bool stepped(horizon_kind kind) {
    return kind == horizon_kind::skyline || kind == horizon_kind::cranes || kind == horizon_kind::tanks;
}

engine::mesh_data horizon_mesh(horizon_kind kind, float radius, int sector, int sectors) {
    engine::mesh_data m;
    const int count = stepped(kind) ? 2 * columns : columns;
    // One column past its end, under the next sector's first: no crack of sky where they meet.
    const int first = count * sector / sectors, last = count * (sector + 1) / sectors + 1;
    const vec3 middle = horizon_sector_middle(radius, sector, sectors);
    auto corner = [&](float a, float y) {
        vec3 out{std::sin(a), 0, std::cos(a)};
        m.positions.push_back(out * radius + vec3{0, y, 0} - middle);
        m.normals.push_back(-out * 0.8f + vec3{0, 0.6f, 0});  // faces the viewer, tilted to the sky
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    };
    for (int i = first; i < last; ++i) {
        float a0 = two_pi * static_cast<float>(i) / static_cast<float>(count);
        float a1 = two_pi * static_cast<float>(i + 1) / static_cast<float>(count);
        float h0 = outline(kind, std::fmod(stepped(kind) ? (a0 + a1) * 0.5f : a0, two_pi));
        float h1 = stepped(kind) ? h0 : outline(kind, std::fmod(a1, two_pi));
        std::uint32_t b0 = corner(a0, foot), t0 = corner(a0, h0), b1 = corner(a1, foot), t1 = corner(a1, h1);
        // Seen from inside, clockwise in the world's handedness.
        m.indices.insert(m.indices.end(), {b0, t0, t1, b0, t1, b1});
    }
    return m;
}

vec3 horizon_sector_middle(float radius, int sector, int sectors) {
    const float a = two_pi * (static_cast<float>(sector) + 0.5f) / static_cast<float>(sectors);
    return vec3{std::sin(a), 0, std::cos(a)} * radius;
}

// In sectors, each placed at its own middle, so the ones behind the viewer are left out.
void add_horizon(engine::world& w, engine::object& parent, std::string_view environment) {
    horizon_kind kind = horizon_of(environment);
    auto& assets = engine::render_assets::of(w);
    for (int k = 0; k < horizon_sectors; ++k) {
        std::string mesh = "horizon_" + std::string(environment) + "_" + std::to_string(k);
        if (!assets.mesh(engine::intern(mesh))) assets.add_mesh(mesh, horizon_mesh(kind, ring_radius, k, horizon_sectors));
        engine::object& piece = w.create("horizon", &parent);
        piece.set_local_position(horizon_sector_middle(ring_radius, k, horizon_sectors));
        auto& r = piece.add<engine::mesh_renderer>(engine::primitive::box, engine::material(colour_of(kind)));
        r.set_mesh(mesh);
    }
}

}  // namespace content
