#pragma once
// Level environments as templates: the static scenery with its colliders, the walkable ground,
// the start and spawn points, the soldiers' wandering and firing positions, the vehicle, hover
// and bird way-points and the barrels, all under one root tagged "env" that carries the level's
// array_start_pos. One template per environment; a level's own values (start point, enemies at
// start, aim limits, fog and bird tuning) are written into it before the level is placed.

#include <string>
#include <string_view>

#include "content/environment_data.hpp"
#include "content/level_table.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_geometry.hpp"
#include "mission/vocabulary.hpp"

namespace content {

// Names of the groups under an environment's root.
namespace env_parts {
inline constexpr std::string_view geometry = "geometry";
inline constexpr std::string_view ground = "ground";
inline constexpr std::string_view static_scenery = "static_scenery";
inline constexpr std::string_view player_starts = "player_starts";
inline constexpr std::string_view spawn_points = "array_enemy_pos";
inline constexpr std::string_view wandering = game::tag::dest_wand.text();
inline constexpr std::string_view firing = game::tag::dest_pos.text();
inline constexpr std::string_view step_out = "pillar_new_destination";
inline constexpr std::string_view humvee_spawns = game::tag::humvee_spawn_pos.text();
inline constexpr std::string_view humvee_ends = game::tag::humvee_end_pos.text();
inline constexpr std::string_view heli_spawns = game::tag::heli_spawn_pos.text();
inline constexpr std::string_view heli_hover = game::tag::heli_dest_pos.text();
inline constexpr std::string_view birds = game::tag::bird_moving_container.text();
inline constexpr std::string_view barrels = "barrels";
}  // namespace env_parts

std::string environment_template_name(std::string_view environment);

// The template of `env`, made on first use and kept by the world across scene loads.
engine::object& environment_template(engine::world& w, const environment_data& env);
// The same template about to be shown: its scenery merged and shaded on first showing (kept
// for later showings), which only the environment played pays for.
engine::object& drawn_environment(engine::world& w, const environment_data& env);

// Writes one level's values into its environment's template (before it is copied).
void set_level_values(engine::object& env_template, const level_entry& level);

// What the navigation mesh of `env` is built from: the slabs' tops, the scenery as obstacles
// (water, layer 4, is neither), moved to where the level places the environment.
engine::nav_geometry navigation_geometry(const environment_data& env, const placement& where = {});
engine::nav_build_settings navigation_settings();
// Builds (or takes from the cache) the navigation mesh of `env` and makes it the active one.
// False, with a log line, when the world has no navigation service or nothing is walkable.
bool build_navigation(engine::world& w, const environment_data& env, const placement& where = {});

// The placement as a rotation.
engine::quat placement_rotation(const placement& where);

}  // namespace content
