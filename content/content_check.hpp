#pragma once
// Loading and checking the whole content folder. Every fault is one line naming the file, the
// entry and the field, e.g.
//   .../content/data/levels.json: level 12: field "number_of_waves": expected an integer
// Checks beyond types: indices in range, points on walkable ground and clear of scenery,
// spawn points in plain sight of every player start, targets inside the engagement band and the level's aim limits, soldiers' places
// within the scope's reach, spawn points a body's width apart and enough of them for the enemies
// a level creates at once, and enough wandering and
// firing positions for the soldiers a level can have alive at once.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/caption_table.hpp"
#include "content/contract_table.hpp"
#include "content/environment_data.hpp"
#include "content/level_table.hpp"
#include "content/scene_tables.hpp"
#include "content/subtitle_table.hpp"
#include "content/voice_table.hpp"

namespace content {

// Distances from the player's vantage at which every target must lie (a scope is worth having).
inline constexpr float engagement_min = 60.0f;
inline constexpr float engagement_max = 250.0f;
// The farthest a soldier may stand from a player start: there, at the scope's opening view of
// the default rifle, he is still soldier_min_pixels tall on a 720-pixel-high screen.
inline constexpr float soldier_min_pixels = 60.0f;
inline constexpr float reference_screen_height = 720.0f;
float scope_reach();
// Heights above a point: the player's eye over a start, a standing soldier's chest and head over
// his feet. A spawn point must show both to every start.
inline constexpr float eye_height = 1.6f;
inline constexpr float chest_height = 1.2f;
inline constexpr float head_height = 1.65f;
// The player's first view, before the scope: the main camera's field of view on the reference
// screen, level with the horizon and turned to the level's start heading. Some soldier placed at
// the start must stand inside it, whichever spawn point start-up gives the first of them.
inline constexpr float opening_view_height = 60.0f;  // degrees, top to bottom
inline constexpr float reference_screen_width = 1280.0f;
float opening_view_half_width();  // degrees either side of the start heading
// Spawn points lie at least a body's width apart, so soldiers made on different ones never
// stand inside one another.
inline constexpr float spawn_spacing = 1.0f;

// The navigation mesh is built over an environment's whole ground and scenery: these keep its
// grid well within what the build takes, whichever way a level turns the environment.
inline constexpr float nav_span_limit = 3000.0f;    // metres across the ground, along x and z
inline constexpr float nav_height_limit = 1000.0f;  // metres from the lowest to the highest shape

struct content_set {
    level_table levels;
    std::vector<environment_data> environments;  // sorted by name
    sky_table skies;
    std::vector<enemy_template_info> enemy_templates;
    caption_table captions;  // a missing file leaves every caption as it is built
    voice_table voices;  // a fault here leaves the radio silent, never the level unplayable
    subtitle_table subtitles;  // a line missing here shows no subtitle, never stops a level
    // Files that gave nothing usable. Without a shared table, or a level's environment, that
    // level cannot be played; the texts are the files' faults.
    std::vector<std::string> shared_failures;
    std::map<std::string, std::vector<std::string>, std::less<>> unusable_environments;
    std::string levels_file;  // levels.json as faults show it
    contract_table contracts;  // a fault here leaves the campaign as playable as ever
    std::string contracts_file;

    const environment_data* environment(std::string_view name) const;
};

// Why `level` cannot be played from `c`, each a fault naming its file; empty when it can.
std::vector<std::string> level_load_failures(const content_set& c, int level);

// One level with what it is played in.
struct level_data {
    level_entry level;
    environment_data environment;
    sky_table skies;
    std::vector<enemy_template_info> enemy_templates;
};

// Loads and checks every file of `data_dir`; faults are appended.
content_set load_content(const std::filesystem::path& data_dir, std::vector<std::string>& faults);
// Loads and checks one level, its environment and the shared tables.
level_data load_level(const std::filesystem::path& data_dir, int level, std::vector<std::string>& faults);
// Every fault of the content folder (empty when all is well).
std::vector<std::string> content_check(const std::filesystem::path& data_dir);
// How faults name a file of the folder.
std::string shown(const std::filesystem::path& data_dir, const std::filesystem::path& relative);

// The checks themselves, for data already read.
void check_environment(const environment_data& env, const std::string& shown_name, std::vector<std::string>& faults);
void check_level(const level_entry& level, const environment_data* env, const sky_table& skies,
                 const std::vector<enemy_template_info>& templates, const std::string& shown_name,
                 std::vector<std::string>& faults);
// The same for a level entry that faults name `entry` (a contract's level).
void check_level_as(const level_entry& level, const environment_data* env, const sky_table& skies,
                    const std::vector<enemy_template_info>& templates, const std::string& shown_name,
                    const std::string& entry, std::vector<std::string>& faults);

// Soldiers of one level that can be alive at once and hold wandering and firing positions.
int peak_position_users(const level_entry& level, const std::vector<enemy_template_info>& templates);

}  // namespace content
