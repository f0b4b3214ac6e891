#pragma once
// Vertex data of the built-in primitives (see mesh_renderer.hpp for their sizes). Triangles
// are wound so that their edge cross product points along the outward normal.

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_assets.hpp"

namespace engine {

mesh_data build_primitive_mesh(primitive p);
// The round primitives again with fewer sides, for when they are drawn small.
bool has_coarse_mesh(primitive p);
mesh_data build_coarse_primitive_mesh(primitive p);
// A fine unit sphere: the sky's colours are worked out at its vertices.
// Radius of the sphere around the mesh's origin that holds every vertex.
float bounding_radius(const mesh_data& m);

}  // namespace engine
