#pragma once
// How a navigation mesh is voxelised and which agents it is made for. Lengths in metres,
// slopes in degrees.

namespace engine {

enum class nav_partition { watershed, monotone };

// What a build takes: coordinates this close to the origin (floats still resolve a cell there)
// and a grid of at most this many cells a side; larger geometry is refused with a reason.
inline constexpr float nav_max_coordinate = 100000.0f;
inline constexpr int nav_max_grid_cells = 8192;

struct nav_build_settings {
    float cell_size = 0.3f;    // horizontal voxel size
    float cell_height = 0.2f;  // vertical voxel size
    float agent_height = 2.0f;
    float agent_radius = 0.5f;
    float agent_max_climb = 0.4f;  // highest step an agent walks up
    float agent_max_slope = 45.0f;
    float region_min_size = 8;     // cells across: smaller islands are dropped
    float region_merge_size = 20;  // cells across: smaller regions merge into neighbours
    float edge_max_length = 12.0f;
    float edge_max_error = 1.3f;   // cells
    float detail_sample_distance = 6.0f;   // cells; 0 for no height detail
    float detail_sample_max_error = 1.0f;  // cell heights
    nav_partition partition = nav_partition::watershed;
};

}  // namespace engine
