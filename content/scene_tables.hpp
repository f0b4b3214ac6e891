#pragma once
// Mission-scene tables shared by every level: the skies with their ambient colours and fog
// settings (env_start_meta), and the enemy templates a level's numbers refer to.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace content {

struct sky_material {
    std::string name;
    engine::color zenith_color;
    engine::color horizon_color;
    engine::color ground_color;
};

enum class start_effects { random = 0, random_after = 1, public_seq = 2, seq = 3 };
enum class fog_checker { use_fog = 0, no_fog = 1 };

struct sky_table {
    std::vector<sky_material> skyboxes;
    std::vector<engine::color> ambient_color;  // same indexing as skyboxes
    start_effects start_effects_type = start_effects::random_after;
    int random_after_no = 0;
    fog_checker fog_value = fog_checker::use_fog;
    float fog_intial_value = 0.002f;
    float fog_final_value = 0.003f;
};

enum class enemy_family { state_graph, clip, bird };

struct enemy_template_info {
    std::string name;
    enemy_family family = enemy_family::state_graph;
    std::string movement;     // state-graph soldiers: "enemy_movement1" or "enemy_movement2"
    bool paratrooper = false; // clip soldiers
    bool uses_positions = false;  // reserves wandering and firing positions
    std::string muzzle;           // soldiers: the child their shots leave from
};

sky_table load_sky_table(const std::filesystem::path& path, const std::string& shown_name,
                         std::vector<std::string>& faults);
std::vector<enemy_template_info> load_enemy_templates(const std::filesystem::path& path, const std::string& shown_name,
                                                      std::vector<std::string>& faults);

}  // namespace content
