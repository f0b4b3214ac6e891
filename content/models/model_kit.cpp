/*
 * Makes the child objects a model is assembled from: single primitives, groups of primitives baked
 * into one mesh, and undrawn joints. A baked group goes through the same path as a single
 * primitive and then has its mesh swapped. Its mesh stays in the render assets of the parent's
 * world under its name, so later requests there skip the baking.
 */
#include "content/models/model_kit.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/primitive_mesh.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_assets.hpp"

namespace content {

engine::object& part(engine::object& parent, std::string name, engine::primitive shape, const engine::vec3& position,
                     const engine::vec3& scale, const engine::color& tint, const engine::vec3& euler_deg) {
    return engine::add_primitive(parent, engine::part_spec{shape, position, scale, tint, euler_deg, std::move(name)});
}

namespace {

// The pieces' vertices in the part's frame: scaled, turned and moved; normals through the
// inverse scale so they stay square to stretched faces.
engine::mesh_data merge(std::initializer_list<piece> pieces) {
    engine::mesh_data out;
    for (const piece& pc : pieces) {
        engine::mesh_data m = engine::has_coarse_mesh(pc.shape) ? engine::build_coarse_primitive_mesh(pc.shape)
                                                                 : engine::build_primitive_mesh(pc.shape);
        engine::quat turn = engine::euler(pc.euler_deg);
        // Each piece's indices count from its own first vertex, so they are shifted by the
        // vertices already written: after a 24-vertex piece, index 0 of the next becomes 24.
        auto first = static_cast<std::uint32_t>(out.positions.size());
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            const engine::vec3& p = m.positions[i];
            const engine::vec3& n = m.normals[i];
            out.positions.push_back(pc.position + turn * engine::vec3{p.x * pc.scale.x, p.y * pc.scale.y, p.z * pc.scale.z});
            // Scale is divided out, so no component may be zero. With scale (2, 1, 1) a normal
            // along (1, 1, 0) becomes (0.5, 1, 0) before normalizing, leaning away from the
            // stretched axis.
            out.normals.push_back(engine::normalize(turn * engine::vec3{n.x / pc.scale.x, n.y / pc.scale.y, n.z / pc.scale.z}));
            if (!m.uvs.empty()) out.uvs.push_back(m.uvs[i]);
        }
        for (std::uint32_t index : m.indices) out.indices.push_back(first + index);
    }
    // If only some pieces have texture coordinates, the list is shorter than the positions and
    // would pair with the wrong vertices, so it is dropped whole.
    if (out.uvs.size() != out.positions.size()) out.uvs.clear();
    return out;
}

}  // namespace

engine::object& merged_part(engine::object& parent, std::string name, const char* mesh_name,
                            std::initializer_list<piece> pieces, const engine::color& tint) {
    auto& assets = engine::render_assets::of(parent.w());
    if (!assets.mesh(engine::intern(mesh_name))) assets.add_mesh(mesh_name, merge(pieces));
    // The box only stands in until the next line sets the merged mesh. Position and scale stay
    // neutral because the vertices already carry each piece's placement.
    engine::object& o = part(parent, std::move(name), engine::primitive::box, {}, engine::vec3::one(), tint);
    o.get<engine::mesh_renderer>()->set_mesh(mesh_name);
    return o;
}

engine::object& pivot(engine::object& parent, std::string name, const engine::vec3& position,
                      const engine::vec3& euler_deg) {
    engine::object& p = parent.w().create(std::move(name), &parent);
    // The layer is copied once, here.
    p.set_layer(parent.layer());
    p.set_local_position(position);
    p.set_local_euler_angles(euler_deg);
    return p;
}

// Reaches only the children present at the time of the call, so run it after the model is
// complete.
void set_layer_recursive(engine::object& root, int layer) {
    root.set_layer(layer);
    for (engine::object* c : root.children()) set_layer_recursive(*c, layer);
}

}  // namespace content
