#pragma once
// Draws a mesh at its object's transform with a material. The mesh is a built-in primitive, or
// a mesh added to the render assets by name. Its object's layer decides which cameras see it.

#include <cstdint>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/names.hpp"
#include "engine/render/material.hpp"

namespace engine {

// Built-in meshes, centred on the origin: box 1x1x1; sphere of diameter 1; cylinder and capsule
// of height 2 and diameter 1 along Y; plane 10x10 on XZ facing +Y; quad 1x1 on XY facing -Z
// (toward a camera looking down +Z); tiled_box is the box with its top face cut into a fine
// grid, for ground hundreds of metres across, whose light and haze are worked out per vertex.
enum class primitive : std::uint8_t { box, cylinder, capsule, sphere, plane, quad, tiled_box, count };

class mesh_renderer : public behaviour_of<mesh_renderer> {
public:
    static constexpr const char* type_name = "mesh_renderer";

    mesh_renderer() = default;
    explicit mesh_renderer(primitive p, engine::material m = {}) : shape(p), mat(std::move(m)) {}
    mesh_renderer(const mesh_renderer& o) : behaviour_of(o), shape(o.shape), mesh_name(o.mesh_name), mat(o.mat) {}

    primitive shape = primitive::box;
    name_id mesh_name{};  // set: a named mesh from the render assets instead of the primitive
    engine::material mat;

    engine::material& material() { return mat; }
    const engine::material& material() const { return mat; }
    void set_mesh(std::string_view name) { mesh_name = name.empty() ? name_id{} : intern(name); }

    void on_enable() override;
    void on_disable() override;
    ~mesh_renderer() override;

    // Used by the renderer's registry.
    std::uint32_t registry_slot = 0xFFFFFFFFu;
};

}  // namespace engine
