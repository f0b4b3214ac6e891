/*
 * Holds the triangles of a mesh collider and gives the physics shape just an id for them.
 * set_mesh() checks its input, then swaps in a new data block under a fresh id, so the shape of a
 * changed mesh compares unequal to the earlier one.
 */
#include "engine/physics/mesh_collider.hpp"

#include <atomic>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_next_mesh_id{1};

// Returned by reference while no mesh is set, so they have to outlive the call.
const std::vector<vec3> no_vertices;
const std::vector<std::uint32_t> no_indices;

}  // namespace

mesh_collider::mesh_collider(std::vector<vec3> vertices, std::vector<std::uint32_t> indices) {
    set_mesh(std::move(vertices), std::move(indices));
}

bool mesh_collider::set_mesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices) {
    std::string where = has_owner() ? " on \"" + owner().name() + "\"" : std::string();
    if (indices.size() % 3 != 0) {
        log("mesh_collider" + where + ": " + std::to_string(indices.size()) + " indices do not make whole triangles");
        return false;
    }
    // Every check comes before `data_` changes, so a refused mesh leaves the earlier one in place.
    // With 4 vertices, index 3 passes and 4 is refused.
    for (std::uint32_t i : indices)
        if (i >= vertices.size()) {
            log("mesh_collider" + where + ": index " + std::to_string(i) + " is past the " +
                std::to_string(vertices.size()) + " vertices");
            return false;
        }
    auto d = std::make_shared<mesh_data>();
    d->vertices = std::move(vertices);
    d->indices = std::move(indices);
    d->id = g_next_mesh_id++;
    data_ = std::move(d);
    return true;
}

const std::vector<vec3>& mesh_collider::vertices() const { return data_ ? data_->vertices : no_vertices; }
const std::vector<std::uint32_t>& mesh_collider::indices() const { return data_ ? data_->indices : no_indices; }

collider_shape mesh_collider::shape() const {
    collider_shape s;
    s.type = collider_shape::kind::mesh;
    // Ids start at 1, so 0 can stand for no mesh.
    s.mesh_id = data_ ? data_->id : 0;
    return s;
}

}  // namespace engine
