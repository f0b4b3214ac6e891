#include "content/scenes/ground_shade.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/environment_data.hpp"
#include "content/scenes/surface_textures.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace content {

namespace {

using engine::vec3;

constexpr float min_height = 1.5f;    // metres: lower shapes (crates, logs) cast little shade
constexpr float min_width = 2.0f;     // metres: trunks and poles go without (a forest's worth of bands costs frames)
constexpr float stands_within = 0.6f; // metres between a shape's foot and the ground's top
constexpr float band_height = 0.02f;  // metres over the ground
struct band {
    float reach;   // metres beyond the shape's foot
    float shade;   // of the ground's colour kept
    float lift;    // metres over the ground: the inner band lies over the outer
};
constexpr band bands[] = {{1.6f, 0.88f, 0.01f}, {0.6f, 0.76f, 0.02f}};

// The slab laid last under (x, z), unturned slabs only; nullptr when none.
const ground_slab* slab_under(const environment_data& env, float x, float z) {
    const ground_slab* found = nullptr;
    for (const ground_slab& g : env.ground)
        if (g.yaw == 0 && std::fabs(x - g.position.x) < g.size.x * 0.5f && std::fabs(z - g.position.z) < g.size.z * 0.5f)
            found = &g;
    return found;
}

void add_bands(engine::world& w, engine::object& parent, const static_shape& s, const ground_slab& g) {
    bool round = s.kind == shape_kind::cylinder;
    for (const band& b : bands) {
        engine::object& o = w.create(s.name + "_shade", &parent);
        o.set_local_position({s.position.x, g.top() + b.lift - band_height * 0.5f, s.position.z});
        o.set_local_rotation(engine::euler({0, s.rotation.y, 0}));
        vec3 size{s.size.x + 2 * b.reach, band_height, s.size.z + 2 * b.reach};
        o.set_local_scale(round ? vec3{size.x, band_height * 0.5f, size.z} : size);
        engine::color c{g.colour.r * b.shade, g.colour.g * b.shade, g.colour.b * b.shade, 1};
        auto& r = o.add<engine::mesh_renderer>(round ? engine::primitive::cylinder : engine::primitive::box, engine::material(c));
        r.material().set_main_texture(surface_texture(surface_of(g.name)));
    }
}

}  // namespace

void add_ground_shade(engine::world& w, engine::object& parent, const environment_data& env) {
    for (const static_shape& s : env.geometry) {
        if (s.size.y < min_height || std::max(s.size.x, s.size.z) < min_width || s.layer != 0 || s.rotation.x != 0 ||
            s.rotation.z != 0)
            continue;
        const ground_slab* g = slab_under(env, s.position.x, s.position.z);
        float foot = s.position.y - s.size.y * 0.5f;
        if (g && std::fabs(foot - g->top()) < stands_within) add_bands(w, parent, s, *g);
    }
}

}  // namespace content
