#pragma once
// The colours of each procedural sky: a gradient from the ground through the horizon to the
// zenith, and a glow around the sun (or the moon), plus stars at night.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace engine {

struct sky_colors {
    color zenith;
    color horizon;
    color ground;
    color sun;
    vec3 sun_toward{0, 1, 0};  // unit vector from the viewer toward the sun
    float sun_size = 0.0f;     // glow sharpness: higher is a smaller disc
    float stars = 0.0f;        // 0..1 star brightness
    float clouds = 0.0f;       // 0..1 of the sky under cloud
    float disc_degrees = 0.0f; // the sun's (or moon's) disc, its angular radius; 0: none seen
};

sky_colors sky_preset_colors(sky_preset p);

// A tiling field of cloud density (one byte a pixel, `side` a power of two), the same on every
// start: the clouds of every sky are drawn from it.
std::vector<std::uint8_t> cloud_pixels(int side);

}  // namespace engine
