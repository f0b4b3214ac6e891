#include "content/scenes/hud_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/render_assets.hpp"

namespace content {

namespace {

constexpr int size = 128;

std::vector<std::uint8_t> white_with_alpha(float (*alpha)(float x, float y)) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255);
        }
    return rgba;
}

// Clear in the middle, thickening toward the edges and corners.
float vignette(float u, float v) {
    float r = std::sqrt(u * u + v * v) / std::sqrt(2.0f);
    return std::pow(std::max(0.0f, (r - 0.35f) / 0.65f), 1.6f) * 0.9f;
}

// A few claw marks across the screen: three parallel slashes, twice.
float scratches(float u, float v) {
    float a = 0;
    for (float offset : {-0.5f, -0.38f, -0.26f, 0.3f, 0.42f, 0.54f}) {
        float slope = offset < 0 ? 0.8f : -0.9f;
        float d = std::abs(v - (slope * u + offset)) / std::sqrt(1 + slope * slope);
        float along = offset < 0 ? u : -u;
        if (along > -0.7f && along < 0.6f) a = std::max(a, 1 - d / 0.018f);
    }
    return a;
}

}  // namespace

void add_hud_textures(engine::world& w) {
    engine::render_assets& assets = engine::render_assets::of(w);
    if (assets.texture(engine::intern(damage_vignette_texture))) return;
    assets.add_texture(damage_vignette_texture, size, size, white_with_alpha(vignette));
    assets.add_texture(scratches_texture, size, size, white_with_alpha(scratches));
}

}  // namespace content
