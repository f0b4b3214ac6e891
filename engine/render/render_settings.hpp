#pragma once
// Scene-wide rendering settings: the sky, the ambient light, the fog, the fallback sun, and the
// full-screen overlay (the scope's dark surround). They live in the world whether or not
// anything draws, so game code sets them the same way headless and on the desktop.

#include <optional>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/render/material.hpp"

namespace engine {

class world;

// A full-screen vignette drawn over the 3D view and under the canvas: clear inside a circle,
// `surround` outside it, with a soft darkening edge. The game decides when it shows.
struct screen_overlay {
    bool enabled = false;
    vec2 center{0.5f, 0.5f};    // fraction of the screen, bottom-left origin
    float radius = 0.45f;       // fraction of the screen height
    float softness = 0.04f;     // fraction of the screen height over which the edge fades
    color surround = color::black();
};

class render_settings : public service {
public:
    // The world's settings, added on first use.
    static render_settings& of(world& w);

    std::optional<material> skybox;          // a sky material; none: cameras clear to their background
    color ambient_light{0.45f, 0.45f, 0.5f, 1};
    bool fog = false;
    color fog_color{0.5f, 0.5f, 0.5f, 1};
    float fog_density = 0.01f;               // exponential squared
    // Used when no directional_light component is enabled.
    color sun_color{1.0f, 0.96f, 0.88f, 1};
    vec3 sun_direction = normalize(vec3{-0.4f, -1.0f, 0.6f});  // the way the light travels
    screen_overlay overlay;
    // How much less ambient light reaches a mesh's foot than its top (0: the same everywhere):
    // a cheap stand-in for the shade where walls meet the ground.
    float foot_shade = 0;

    void set_skybox(const material& sky);
    void clear_skybox() { skybox.reset(); }
};

}  // namespace engine
