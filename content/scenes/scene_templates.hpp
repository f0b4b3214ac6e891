#pragma once
// The templates the scenes place, by name: the player rig, the enemies of the level tables and
// the vehicles. They come from the content templates; a scene built before those are registered
// gets plain stand-ins for the player rig and the soldiers, so it can still be played through.

#include <string_view>

#include "content/scene_tables.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

inline constexpr std::string_view player_template_name = "player";
inline constexpr std::string_view humvee_template_name = "humvee";
inline constexpr std::string_view heli_template_name = "helicopter";
inline constexpr std::string_view jet_template_name = "jet";
inline constexpr std::string_view golden_bullet_template_name = "golden_bullet";

// Registers the content templates once per world (a second call does nothing).
void ensure_templates(engine::world& w);

engine::object& player_template(engine::world& w);
engine::object& enemy_template(engine::world& w, const enemy_template_info& info);
// Points a soldier template's shooter at the muzzle point its data names; a missing one is a log
// line, and the soldier holds its fire while play goes on.
void equip_muzzle(engine::object& soldier, const enemy_template_info& info);
// A template by name, or nullptr with a log line.
engine::object* optional_template(engine::world& w, std::string_view name);

}  // namespace content
