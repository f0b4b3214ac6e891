#pragma once
// Collision and render layers the templates carry (their tags are the game's vocabulary).

#include <cstdint>

namespace content {

namespace layers {
inline constexpr int standard = 0;
inline constexpr int see_through = 8;  // the rifle's ray passes: the player's own body, cases
inline constexpr int rifle_view = 9;   // the first-person rifle, drawn only by the rifle camera
inline constexpr std::uint32_t bit(int layer) { return 1u << layer; }
}  // namespace layers

}  // namespace content
