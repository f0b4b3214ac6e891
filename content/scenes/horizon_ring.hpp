#pragma once
// The far country around an environment: a ring of silhouette (dunes, mountains, a skyline, a
// tree line, cranes, tanks) standing out past the ground, so the view ends in a place instead
// of fog over an empty plain. The fog thins it toward the sky's colour like everything that far.

#include <string_view>

#include "engine/render/render_assets.hpp"

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

enum class horizon_kind { hills, dunes, mountains, skyline, tree_line, cranes, tanks };

horizon_kind horizon_of(std::string_view environment);

// One of `sectors` equal arcs of the ring (a band at `radius` metres around the origin, its top
// the kind's outline), around the arc's middle on the ground (horizon_sector_middle).
engine::mesh_data horizon_mesh(horizon_kind kind, float radius, int sector, int sectors);
engine::vec3 horizon_sector_middle(float radius, int sector, int sectors);

// Adds the ring under `parent` (once per environment's mesh name).
void add_horizon(engine::world& w, engine::object& parent, std::string_view environment);

}  // namespace content
