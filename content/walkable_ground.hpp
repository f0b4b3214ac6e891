#pragma once
// Geometric questions about an environment's ground, answered from its slabs and shapes: is a
// point on walkable ground, can a soldier stand there without touching scenery, which connected
// piece of ground is it on, what stands between two points. The navigation mesh is built from
// the same slabs and shapes.

#include <cstdint>
#include <optional>
#include <vector>

#include "content/environment_data.hpp"

namespace content {

class walkable_ground {
public:
    // How far above or below a slab's top a point may be and still stand on it.
    static constexpr float height_tolerance = 0.3f;

    explicit walkable_ground(const environment_data& env);

    // Inside some slab's footprint, within the tolerance of its top.
    bool on_ground(const engine::vec3& p) const;
    // A standing soldier's body (0.3 to 1.5 above p, `clearance` around) touches no shape.
    bool body_clear(const engine::vec3& p, float clearance) const;
    bool walkable(const engine::vec3& p, float clearance = 0.3f) const { return on_ground(p) && body_clear(p, clearance); }
    // Something (a shape's or slab's top) is right under p.
    bool supported(const engine::vec3& p) const;
    // Index of the connected piece of ground under p, or -1.
    int island_of(const engine::vec3& p) const;
    // Highest slab top under (x, z).
    std::optional<float> ground_height(float x, float z) const;
    // The first solid shape the segment from `from` to `to` passes through, or null. Shapes the
    // rifle's ray passes through (layer 8: foliage, nets) and water (layer 4) hide nothing.
    const static_shape* sight_blocker(const engine::vec3& from, const engine::vec3& to) const;

private:
    struct solid {
        shape_kind kind;
        engine::vec3 half;
        engine::vec3 centre;
        engine::quat to_local;
        const static_shape* shape;
        float reach;  // a sphere round the centre that holds the whole shape
    };
    bool inside(const solid& s, const engine::vec3& p, float margin) const;
    bool crossed_by(const solid& s, const engine::vec3& from, const engine::vec3& to) const;
    bool on_slab(std::size_t slab, const engine::vec3& p) const;
    void join_islands();
    void build_sight_grid();
    // Indices of the solids that may hide something along the segment, in order, from the
    // cells of the sight grid its ground track passes.
    void sight_candidates(const engine::vec3& from, const engine::vec3& to, std::vector<std::uint32_t>& out) const;

    // The solids that hide things, by square cells of the ground plane each one's bounding
    // sphere touches: a line of sight tests the few beside it instead of every shape.
    struct sight_grid {
        float x0 = 0, z0 = 0, cell = 0;
        int nx = 0, nz = 0;
        // Cell c (x fastest) holds members[starts[c]] up to members[starts[c + 1]], ascending.
        std::vector<std::uint32_t> starts, members;
    };

    const environment_data* env_;
    std::vector<solid> solids_;
    std::vector<int> island_;  // per slab
    sight_grid grid_;
};

}  // namespace content
