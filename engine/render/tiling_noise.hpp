#pragma once
// Smooth value noise on a lattice that wraps every `cells` cells, so a texture made from it
// tiles without a seam. A fixed hash of the lattice corners: the same pattern on every start,
// drawing nothing from the game's generator.

#include <cstdint>

namespace engine {

// 0..1 at (x, y) in lattice units.
float tiling_noise(float x, float y, int cells, std::uint32_t seed);

}  // namespace engine
