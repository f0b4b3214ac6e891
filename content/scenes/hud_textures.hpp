#pragma once
// The HUD's drawn textures, made in code: the red vignette of a hit and the screen scratches of
// the scripted death. White with alpha, so the picture's colour tints them.

#include <string_view>

namespace engine {
class world;
}

namespace content {

inline constexpr std::string_view damage_vignette_texture = "damage_vignette";
inline constexpr std::string_view scratches_texture = "screen_scratches";

// The mute toggles' two looks: a green switch thrown right (on) and a grey one thrown left (muted).
inline constexpr std::string_view toggle_on_texture = "toggle_on";
inline constexpr std::string_view toggle_off_texture = "toggle_off";

// Adds both toggle looks to the world's render assets (once per world).
void add_toggle_textures(engine::world& w);

// Adds both textures to the world's render assets (once per world).
void add_hud_textures(engine::world& w);

}  // namespace content
