#include "content/scenes/hud_textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/render_assets.hpp"
#include "mission/incoming_fire_display.hpp"

namespace content {

namespace {

constexpr int size = 128;

// The buffer starts at 255 throughout, so only the fourth byte of a pixel is written. `alpha` gets
// coordinates from -1 to 1 and may return values outside 0 to 1, which are clamped.
std::vector<std::uint8_t> white_with_alpha(float (*alpha)(float x, float y)) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half step samples the pixel's centre: x = 0 gives about -0.992 and x = 127 about
            // 0.992, so the picture is symmetric.
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float a = std::clamp(alpha(u, v), 0.0f, 1.0f);
            rgba[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255);
        }
    return rgba;
}

// Clear in the middle, thickening toward the edges and corners.
float vignette(float u, float v) {
    // Dividing by the root of 2 makes r equal 1 in the corners. Alpha is 0 up to r = 0.35, about
    // 0.35 at the middle of an edge and 0.9 in a corner.
    float r = std::sqrt(u * u + v * v) / std::sqrt(2.0f);
    return std::pow(std::max(0.0f, (r - 0.35f) / 0.65f), 1.6f) * 0.9f;
}

// A few claw marks across the screen: three parallel slashes, twice.
float scratches(float u, float v) {
    float a = 0;
    for (float offset : {-0.5f, -0.38f, -0.26f, 0.3f, 0.42f, 0.54f}) {
        float slope = offset < 0 ? 0.8f : -0.9f;
        // The vertical gap to the line, divided by this root, is the true distance, so steep
        // slashes are not drawn thinner.
        float d = std::abs(v - (slope * u + offset)) / std::sqrt(1 + slope * slope);
        float along = offset < 0 ? u : -u;
        // Full on the line and fading to 0 at a distance of 0.018; max drops the negative values
        // beyond.
        if (along > -0.7f && along < 0.6f) a = std::max(a, 1 - d / 0.018f);
    }
    return a;
}

// A soft round dot, the stuff of the hit arcs.
float soft_dot(float u, float v) { return 1.0f - std::pow(std::min(std::sqrt(u * u + v * v), 1.0f), 2.0f); }

// A ring round a small dot: the marker of an unseen shooter.
float ringed_dot(float u, float v) {
    float r = std::sqrt(u * u + v * v);
    float ring = 1.0f - std::fabs(r - 0.78f) / 0.12f;
    float dot = 1.0f - r / 0.32f;
    return std::max(ring, dot) * 1.5f;
}

// A rounded switch of 2:1, its track in `track` and a white knob at the right end or the left.
std::vector<std::uint8_t> toggle(const std::uint8_t (&track)[3], bool knob_right) {
    constexpr int wide = size, high = size / 2;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(wide * high * 4), 0);
    const float r = high * 0.5f, knob_x = knob_right ? wide - r : r;
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // The nearest point on the line between the two end circles. With r = 32 it stays
            // within 32 to 96, which gives straight sides and round ends.
            float cx = std::clamp(px, r, wide - r);
            float edge = r - std::hypot(px - cx, py - r);  // inside the track when positive
            float knob = r * 0.78f - std::hypot(px - knob_x, py - r);
            auto* p = &rgba[static_cast<std::size_t>((y * wide + x) * 4)];
            bool on_knob = knob > 0;
            for (int c = 0; c < 3; ++c) p[c] = on_knob ? 250 : track[c];
            // The distances are in pixels, so the clamp leaves a soft rim one pixel wide.
            p[3] = static_cast<std::uint8_t>(std::clamp(std::max(edge, knob), 0.0f, 1.0f) * 255);
        }
    return rgba;
}

// Each made the first time something draws it, as the surface patterns are.
using maker = engine::render_assets::texture_maker;

}  // namespace

void add_toggle_textures(engine::world& w) {
    engine::render_assets& assets = engine::render_assets::of(w);
    if (assets.has_texture(engine::intern(toggle_on_texture))) return;
    static constexpr std::uint8_t green[3] = {60, 180, 80}, grey[3] = {90, 90, 95};
    assets.add_texture(toggle_on_texture, size, size / 2, maker([] { return toggle(green, true); }));
    assets.add_texture(toggle_off_texture, size, size / 2, maker([] { return toggle(grey, false); }));
}

void add_hud_textures(engine::world& w) {
    engine::render_assets& assets = engine::render_assets::of(w);
    if (assets.has_texture(engine::intern(damage_vignette_texture))) return;
    assets.add_texture(damage_vignette_texture, size, size, maker([] { return white_with_alpha(vignette); }));
    assets.add_texture(scratches_texture, size, size, maker([] { return white_with_alpha(scratches); }));
    assets.add_texture(game::incoming_fire_display::dot_texture, size, size, maker([] { return white_with_alpha(soft_dot); }));
    assets.add_texture(game::incoming_fire_display::marker_texture, size, size, maker([] { return white_with_alpha(ringed_dot); }));
}

}  // namespace content
