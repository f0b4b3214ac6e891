#pragma once
// Tags and collision/render layers the templates carry.

#include <cstdint>

namespace content {

namespace layers {
inline constexpr int standard = 0;
inline constexpr int see_through = 8;  // the rifle's ray passes: the player's own body, cases
inline constexpr int rifle_view = 9;   // the first-person rifle, drawn only by the rifle camera
inline constexpr std::uint32_t bit(int layer) { return 1u << layer; }
}  // namespace layers

namespace tags {
inline constexpr const char* player = "Player";
inline constexpr const char* main_camera = "MainCamera";
inline constexpr const char* enemy_soldier = "enemy_soldier";
inline constexpr const char* head = "head";
inline constexpr const char* vehicle = "Enemy";
inline constexpr const char* barrel = "explosion_barrel";
inline constexpr const char* player_projectile = "Bullet";
inline constexpr const char* enemy_projectile = "enemy_bullet";  // never "Bullet": soldiers take those as hits
inline constexpr const char* effect = "Particle";
inline constexpr const char* bird = "bird";
}  // namespace tags

}  // namespace content
