#pragma once
// Every template the game registers, by name: one visible table. The level data names the
// soldier templates ("rifleman" ... "attack_bird", see content/data/enemy_templates.json); the
// scene builder and the behaviours' settings name the others.

#include <array>
#include <string_view>

namespace content {

namespace template_names {
inline constexpr std::string_view player = "player";                      // the player rig
inline constexpr std::string_view player_ragdoll = "player_ragdoll";      // the player's falling body
inline constexpr std::string_view rifleman = "rifleman";                  // state graph, looks around, takes cover
inline constexpr std::string_view patrol_rifleman = "patrol_rifleman";    // state graph, patrols then attacks
inline constexpr std::string_view officer = "officer";                    // a contract's named target: runs for it
inline constexpr std::string_view civilian = "civilian";                  // a contract's unarmed walker
inline constexpr std::string_view convoy_truck = "convoy_truck";          // a truck of a contract's friendly convoy
inline constexpr std::string_view convoy_rocket = "convoy_rocket";        // a soldier's rocket at the convoy
inline constexpr std::string_view gunner = "gunner";                      // clip soldier, stands and fires
inline constexpr std::string_view paratrooper = "paratrooper";            // clip soldier under a parachute
inline constexpr std::string_view attack_bird = "attack_bird";
inline constexpr std::string_view helicopter = "helicopter";
inline constexpr std::string_view humvee = "humvee";
inline constexpr std::string_view humvee_wreck = "humvee_wreck";
inline constexpr std::string_view explosive_barrel = "explosive_barrel";
inline constexpr std::string_view jet = "jet";
inline constexpr std::string_view golden_bullet = "golden_bullet";        // the kill-cam bullet and its camera
inline constexpr std::string_view tracer = "tracer";                      // the rifle's visible miss
inline constexpr std::string_view shell = "shell";                        // ejected cartridge case
inline constexpr std::string_view enemy_bullet = "enemy_bullet";
inline constexpr std::string_view enemy_rocket = "enemy_rocket";
inline constexpr std::string_view player_rocket = "player_rocket";        // the launcher's missile
inline constexpr std::string_view player_bullet = "player_bullet";        // a non-rocket launcher's bullet
inline constexpr std::string_view muzzle_flash = "muzzle_flash";
inline constexpr std::string_view explosion = "explosion";                // rocket and vehicle blasts
inline constexpr std::string_view barrel_explosion = "barrel_explosion";
inline constexpr std::string_view air_strike_explosion = "air_strike_explosion";
inline constexpr std::string_view blood = "blood";
inline constexpr std::string_view impact_dust = "impact_dust";      // a shot's strike on earth, stone, wood
inline constexpr std::string_view impact_sparks = "impact_sparks";  // a shot's strike on metal
}  // namespace template_names

}  // namespace content
