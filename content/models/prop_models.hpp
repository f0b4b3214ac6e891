#pragma once
// Small models: the explosive barrel, projectiles, cartridge case, effects and the bird.
// Projectiles point along +Z.

#include "engine/core/math.hpp"

namespace engine {
class object;
}

namespace content {

void build_barrel_model(engine::object& root);  // red oil drum, 1.2 m, standing on its origin
void build_rocket_model(engine::object& root, const engine::color& body);
void build_shell_model(engine::object& root);   // brass cartridge case
// A thin bright elongated box (tracer, enemy bullet).
void build_tracer_model(engine::object& root, float length, const engine::color& glow);
void build_golden_bullet_model(engine::object& root);
void build_muzzle_flash_model(engine::object& root, float size);
// Bright spheres around the origin; `size` is the fireball's diameter.
void build_explosion_model(engine::object& root, float size);
void build_blood_model(engine::object& root);
// Body, head, beak and the two wings "Wing_L" / "Wing_R" the flap clip turns.
void build_bird_model(engine::object& root);

namespace bird_paths {
inline constexpr const char* wing_l = "Wing_L";
inline constexpr const char* wing_r = "Wing_R";
}  // namespace bird_paths

}  // namespace content
