#pragma once
// A static triangle mesh (level geometry): vertices in the object's local space and three
// indices a triangle. It follows its object like any collider but never joins a rigid body.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class mesh_collider : public collider_of<mesh_collider> {
public:
    static constexpr const char* type_name = "mesh_collider";

    struct mesh_data {
        std::vector<vec3> vertices;
        std::vector<std::uint32_t> indices;
        std::uint64_t id = 0;
    };

    mesh_collider() = default;
    mesh_collider(std::vector<vec3> vertices, std::vector<std::uint32_t> indices);

    // Replaces the triangles. Indices past the vertices, and a count that is not a multiple of
    // three, are refused with a log line (the mesh stays as it was).
    bool set_mesh(std::vector<vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<vec3>& vertices() const;
    const std::vector<std::uint32_t>& indices() const;
    // Shared by copies: the triangles never change in place.
    const std::shared_ptr<const mesh_data>& data() const { return data_; }

    collider_shape shape() const override;

private:
    std::shared_ptr<const mesh_data> data_;
};

}  // namespace engine
