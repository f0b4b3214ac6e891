#pragma once
// Private: one built environment's Detour mesh, its query object and (once agents use it) its
// crowd.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_mesh_builder.hpp"

namespace engine::nav_detail {

inline const float* raw(const vec3& v) { return &v.x; }
inline vec3 to_vec3(const float* f) { return {f[0], f[1], f[2]}; }

// Length of the line from `from` through `count` points (x, y, z each).
float polyline_length(const vec3& from, const float* pts, int count);

struct point_on_mesh {
    dtPolyRef ref = 0;
    vec3 position;
};

class nav_mesh {
public:
    static constexpr int max_path_polys = 256;

    explicit nav_mesh(nav_mesh_ptr mesh);
    nav_mesh(const nav_mesh&) = delete;
    nav_mesh& operator=(const nav_mesh&) = delete;
    ~nav_mesh();

    bool valid() const { return query_ != nullptr; }
    // The closest point on the mesh inside the box of `half_extents` around `p`.
    std::optional<point_on_mesh> nearest(const vec3& p, const vec3& half_extents) const;
    // Corners from `from` to `to`; false when no complete path exists (corners then hold the
    // part that leads closest to `to`).
    bool path(const point_on_mesh& from, const point_on_mesh& to, std::vector<vec3>& corners) const;
    // Length of the straight path from `from` through the polygons `polys` to `target`.
    float straight_length(const vec3& from, const vec3& target, const dtPolyRef* polys, int count) const;

    // The crowd of this mesh, made on first use.
    dtCrowd* crowd(int max_agents, float max_agent_radius);
    dtCrowd* existing_crowd() const { return crowd_; }

private:
    nav_mesh_ptr mesh_;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    dtQueryFilter filter_;
};

}  // namespace engine::nav_detail
