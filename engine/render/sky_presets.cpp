/*
 * Turns sky names and enum values into the colours, light direction and cloud texture a sky is
 * drawn from. A name is looked up in one table whose positions are the enum values, and a material
 * stores the resulting preset, from which the colours can be fetched by value. Unknown choices end
 * as clear noon, so a sky material made from a bad name still draws.
 */
#include "engine/render/sky_presets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/tiling_noise.hpp"

namespace engine {

namespace {

// Indexed by the enum's value in both directions, so the order here must follow the enum's; a name
// out of place would select another sky's colours.
constexpr std::array<std::string_view, static_cast<std::size_t>(sky_preset::count)> preset_names{
    "clear_noon", "dusk", "overcast", "night", "desert_haze", "snow"};

// Azimuth turns from +z toward +x, and the result has unit length without normalizing. toward(4,
// 30) gives about (0.50, 0.07, 0.86), a sun just over the horizon.
vec3 toward(float elevation_deg, float azimuth_deg) {
    float e = elevation_deg * deg_to_rad, a = azimuth_deg * deg_to_rad;
    return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

}  // namespace

std::vector<std::uint8_t> cloud_pixels(int side) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(side), v = static_cast<float>(y) / static_cast<float>(side);
            float d = 0, weight = 0.5f, total = 0;
            // Each octave doubles the cells (4 to 64) and halves the weight. The coordinates span
            // exactly `cells` units across the picture, which lets opposite edges meet.
            for (int octave = 0, cells = 4; octave < 5; ++octave, cells *= 2, weight *= 0.5f) {
                d += weight * tiling_noise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, 7u + static_cast<std::uint32_t>(octave));
                total += weight;
            }
            // The weights sum to 0.96875, so dividing by the total restores the full range; the
            // clamp keeps the conversion within a byte.
            out[static_cast<std::size_t>(y * side + x)] = static_cast<std::uint8_t>(std::clamp(d / total, 0.0f, 1.0f) * 255);
        }
    return out;
}

std::string_view sky_preset_name(sky_preset p) {
    auto i = static_cast<std::size_t>(p);
    return p == sky_preset::none || i >= preset_names.size() ? std::string_view{"none"} : preset_names[i];
}

sky_preset find_sky_preset(std::string_view name) {
    for (std::size_t i = 0; i < preset_names.size(); ++i)
        if (preset_names[i] == name) return static_cast<sky_preset>(i);
    return sky_preset::none;
}

sky_colors sky_preset_colors(sky_preset p) {
    switch (p) {
        case sky_preset::dusk:
            // Values go by position: after the direction come glow sharpness 48, stars 0, clouds
            // 0.45 and a disc of 2 degrees.
            return {{0.14f, 0.16f, 0.38f, 1}, {0.98f, 0.56f, 0.30f, 1}, {0.22f, 0.16f, 0.15f, 1},
                    {1.0f, 0.62f, 0.30f, 1}, toward(4, 30), 48, 0, 0.45f, 2.0f};
        case sky_preset::overcast:
            return {{0.52f, 0.55f, 0.60f, 1}, {0.74f, 0.75f, 0.77f, 1}, {0.38f, 0.38f, 0.38f, 1},
                    {0.85f, 0.85f, 0.85f, 1}, toward(45, -20), 4, 0, 0.9f, 0};
        case sky_preset::night:
            return {{0.01f, 0.02f, 0.07f, 1}, {0.07f, 0.09f, 0.18f, 1}, {0.02f, 0.02f, 0.03f, 1},
                    {0.70f, 0.75f, 0.90f, 1}, toward(35, 60), 400, 1, 0, 1.0f};
        case sky_preset::desert_haze:
            return {{0.44f, 0.60f, 0.78f, 1}, {0.93f, 0.80f, 0.62f, 1}, {0.68f, 0.56f, 0.40f, 1},
                    {1.0f, 0.92f, 0.75f, 1}, toward(55, 10), 24, 0, 0.15f, 1.3f};
        case sky_preset::snow:
            return {{0.55f, 0.68f, 0.86f, 1}, {0.90f, 0.93f, 0.97f, 1}, {0.90f, 0.92f, 0.95f, 1},
                    {1.0f, 1.0f, 1.0f, 1}, toward(25, -40), 32, 0, 0.5f, 1.1f};
        case sky_preset::clear_noon:
        // Also answers for `none` and `count`, which have no colours of their own.
        default:
            return {{0.18f, 0.42f, 0.84f, 1}, {0.70f, 0.82f, 0.95f, 1}, {0.42f, 0.40f, 0.36f, 1},
                    {1.0f, 0.97f, 0.88f, 1}, toward(60, 20), 64, 0, 0.35f, 1.2f};
    }
}

material material::sky(sky_preset p) {
    material m;
    m.sky_ = (p == sky_preset::none || p == sky_preset::count) ? sky_preset::clear_noon : p;
    m.name = std::string(sky_preset_name(m.sky_));
    return m;
}

material material::sky(std::string_view preset_name) {
    sky_preset p = find_sky_preset(preset_name);
    // Only logs: `none` goes on to the overload above, which substitutes clear_noon.
    if (p == sky_preset::none) log("unknown sky \"" + std::string(preset_name) + "\", using clear_noon");
    return sky(p);
}

}  // namespace engine
