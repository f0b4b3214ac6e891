/*
 * Merges an environment's unmoving boxes into a few meshes. The geometry tree is walked once,
 * filling a list of parts to merge and an occlusion field, and the ground slabs then join that
 * field and become patches. Parts, patches, field and the player starts' positions go to
 * engine::build_static_batches, and each batch it returns becomes a mesh asset and an object under
 * a new group in the root. The source renderers are switched off last, because the walk only
 * accepts enabled ones.
 */
#include "content/scenes/static_scenery.hpp"

#include <algorithm>
#include <cmath>

#include "content/scenes/environment_builder.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/occlusion_field.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/static_batch.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec3;

// Takes the result of get<> directly, so null simply means no. A tiled box passes as well as a
// plain one.
bool boxed(const engine::mesh_renderer* r) {
    return r && r->enabled() && r->mesh_name.empty() && !r->material().transparent() &&
           (r->shape == engine::primitive::box || r->shape == engine::primitive::tiled_box);
}
bool round(const engine::mesh_renderer* r) {
    return r && r->enabled() && r->mesh_name.empty() && !r->material().transparent() && r->shape == engine::primitive::cylinder;
}

// Read without making the texture: a run that draws nothing never makes its pixels.
float tile_of(const engine::render_assets& assets, engine::name_id texture) {
    return texture.empty() ? 0.0f : assets.world_tile(texture);
}

constexpr float thinnest_occluder = 0.2f;  // metres: window panes and trims lie flat on their wall

// Boxes are merged; round shapes (trunks, tanks, pillars) stay drawn on their own, with fewer
// sides when small on the screen, which a merged mesh could not do: they only hide the sky.
struct gathered {
    std::vector<engine::static_part> parts;
    std::vector<engine::mesh_renderer*> merged;
    engine::occlusion_field field;
};

// Visits everything below `o`, not `o` itself, and goes on beneath shapes it did not take.
// `to_root` is handed down unchanged because each child's local_to_world already includes its
// parents.
void gather(const object& o, const engine::mat4& to_root, const engine::render_assets& assets, gathered& out) {
    for (object* c : o.children()) {
        auto* r = c->get<engine::mesh_renderer>();
        const engine::mat4 placed = to_root * c->local_to_world();
        vec3 size = c->lossy_scale();
        // The smallest side decides: a 4 x 3 x 0.1 box is still merged but stays out of the field,
        // while a 4 x 3 x 0.3 one goes into both.
        bool occludes = std::min({size.x, size.y, size.z}) >= thinnest_occluder;
        if (boxed(r)) {
            const engine::material& m = r->material();
            out.parts.push_back({engine::primitive::box, placed, m.final_color(), m.main_texture(), tile_of(assets, m.main_texture()),
                                 c->layer()});
            out.merged.push_back(r);
            if (occludes) out.field.add_box(placed);
        } else if (round(r) && occludes) {
            // Not added to `merged`, so the cylinder's own renderer stays on.
            out.parts.push_back({engine::primitive::cylinder, placed, {}, {}, 0, c->layer(), false});
            out.field.add_cylinder(placed);
        }
        gather(*c, to_root, assets, out);
    }
}

// A rotation's w is the cosine of half its angle, so this allows about half a degree. The absolute
// value is needed because a quaternion and its negative are the same turn.
bool unturned(const object& o) { return std::fabs(o.local_rotation().w) > 0.99999f; }

}  // namespace

void bake_static_scenery(engine::world& w, object& root, const std::string& environment) {
    object* geometry = root.find_child(env_parts::geometry);
    object* ground = root.find_child(env_parts::ground);
    if (!geometry || root.find_child(env_parts::static_scenery)) return;  // none, or merged already
    auto& assets = engine::render_assets::of(w);
    const engine::mat4 to_root = engine::inverse(root.local_to_world());
    gathered found;
    gather(*geometry, to_root, assets, found);
    engine::occlusion_field& field = found.field;
    std::vector<engine::ground_patch> patches;
    for (object* slab : ground ? ground->children() : std::vector<object*>{}) {
        auto* r = slab->get<engine::mesh_renderer>();
        if (!boxed(r)) continue;  // the horizon ring
        field.add_box(to_root * slab->local_to_world());
        // A patch holds only a centre and an x, z size, so a turned slab can't be one; it has
        // already gone into the field above.
        if (!unturned(*slab)) continue;
        // Centre of the slab's upper face: a slab 1 high at y = -0.5 has its top at y = 0.
        vec3 s = slab->local_scale(), top = slab->local_position() + vec3{0, s.y * 0.5f, 0};
        const engine::material& m = r->material();
        patches.push_back({top, {s.x, s.z}, m.final_color(), m.main_texture(), tile_of(assets, m.main_texture()), slab->layer()});
    }
    object& group = kit::point(w, root, std::string(env_parts::static_scenery));
    std::vector<vec3> eyes;
    if (object* starts = root.find_child(env_parts::player_starts))
        for (object* s : starts->children()) eyes.push_back(s->local_position());
    std::vector<engine::static_batch> batches = engine::build_static_batches(found.parts, patches, field, eyes);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        engine::static_batch& b = batches[i];
        // The environment's name keeps the mesh names of different environments apart.
        std::string name = "scenery_" + environment + "_" + std::to_string(i);
        if (!assets.add_mesh(name, std::move(b.mesh))) continue;
        object& o = w.create(name, &group);
        o.set_local_position(b.origin);
        o.set_layer(b.layer);
        auto& r = o.add<engine::mesh_renderer>();
        r.set_mesh(name);
        r.material().set_main_texture(b.texture);
    }
    // Only drawing stops; the objects remain. Cylinders and ground slabs are not in this list.
    for (engine::mesh_renderer* r : found.merged) r->set_enabled(false);
}

}  // namespace content
