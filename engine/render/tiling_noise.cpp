/*
 * Blends hashed values from the four corners of a lattice cell with smoothstep weights, wrapping
 * each corner index by the cell count first.
 */
#include "engine/render/tiling_noise.hpp"

#include <cmath>

namespace engine {

namespace {

float corner(int i, int j, int cells, std::uint32_t seed) {
    // The second remainder brings negative indices into range: with 8 cells, -1 % 8 is -1, and
    // adding 8 gives 7, so corners -1 and 7 match.
    auto h = static_cast<std::uint32_t>((i % cells + cells) % cells) * 374761393u +
             static_cast<std::uint32_t>((j % cells + cells) % cells) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

}  // namespace

float tiling_noise(float x, float y, int cells, std::uint32_t seed) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = corner(x0, y0, cells, seed) + (corner(x0 + 1, y0, cells, seed) - corner(x0, y0, cells, seed)) * fx;
    float b = corner(x0, y0 + 1, cells, seed) + (corner(x0 + 1, y0 + 1, cells, seed) - corner(x0, y0 + 1, cells, seed)) * fx;
    return a + (b - a) * fy;
}

}  // namespace engine
