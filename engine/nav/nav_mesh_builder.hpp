#pragma once
// Private: turns geometry into a Detour navigation mesh with Recast (one tile, built at once).

#include <memory>
#include <string>

#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_geometry.hpp"

class dtNavMesh;

namespace engine::nav_detail {

struct nav_mesh_deleter {
    void operator()(dtNavMesh* m) const;
};
using nav_mesh_ptr = std::unique_ptr<dtNavMesh, nav_mesh_deleter>;

// Null with `error` naming the failed stage when nothing walkable comes out.
nav_mesh_ptr build_nav_mesh(const nav_geometry& geometry, const nav_build_settings& settings, std::string& error);

}  // namespace engine::nav_detail
