#pragma once
// What the level data asks of the templates built in code: every soldier template it names
// exists and has the muzzle point its entry names. Faults name the enemy templates file, the
// entry and the field, as the data checks do.

#include <filesystem>
#include <string>
#include <vector>

#include "content/level_table.hpp"
#include "content/scene_tables.hpp"

namespace engine {
class world;
}

namespace content {

void check_enemy_templates(engine::world& w, const std::vector<enemy_template_info>& infos, const std::string& shown_name,
                           std::vector<std::string>& faults);

// Every level that owes helicopters or humvees needs their templates, each with its controller
// and its weapon object (and the weapon's muzzle point); the first level that owes one names
// the fault, in the levels file `shown_name`.
void check_vehicle_templates(engine::world& w, const level_table& levels, const std::string& shown_name,
                             std::vector<std::string>& faults);

// The content folder's faults (content_check) and then those of the templates it names.
std::vector<std::string> check_all_content(const std::filesystem::path& data_dir);

}  // namespace content
