#pragma once
// The per-level tables for levels 1 to 90: which environment each level is played in, where it
// stands, the enemies placed at the start, the waves and vehicles the spawner sends, the sky and
// the aim limits. Read from levels.json.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace content {

inline constexpr int levels_per_mission = 30;
inline constexpr int mission_count = 3;
inline constexpr int level_count = levels_per_mission * mission_count;

// The most each count of a level may be (the content check names the bound it finds passed).
namespace level_bounds {
inline constexpr int most_waves = 30;
inline constexpr int most_wave_bound = 50;  // max_number_of_waves; the drawn size is clamped to 10
inline constexpr int most_min_enemies = 30;
inline constexpr int most_helis = 10;
inline constexpr int most_humvees = 10;
inline constexpr int most_level_elements = 40;
}  // namespace level_bounds

struct placement {
    engine::vec3 position;
    engine::vec3 rotation;  // Euler angles, degrees
};

struct level_entry {
    int level = 0;                   // global level number, 1..90
    std::string environment;         // name of the environment file (environments/<name>.json)
    placement env_placement;         // where the environment is placed (env_array_pos)
    int player_start = 0;            // index into the environment's player_starts
    std::vector<int> level_elements; // enemies placed at start: indices into the enemy templates
    int wave_template = 0;           // enemy template every wave soldier is made from
    int number_of_waves = 0;
    int max_number_of_waves = 2;     // upper bound (exclusive) of the random wave size
    int min_enemies = 0;             // a new wave starts when at most this many soldiers live
    int number_of_helis = 0;
    int number_of_humvees = 0;
    int sky = 0;                     // this level's entry of public_seq_array
    engine::vec3 rot_x_limits{-360, 360, 0};  // x: maximum yaw, y: minimum yaw, z: start heading
    bool should_not_fog = false;
    engine::vec2 speed_of_bird{3.5f, 5.0f};
    float speed_of_chasing = 4.0f;

    int mission_index() const { return (level - 1) / levels_per_mission; }
    int level_in_mission() const { return (level - 1) % levels_per_mission + 1; }
};

struct level_table {
    std::vector<level_entry> levels;  // levels[0] is level 1

    const level_entry* find(int level) const;
    // A per-level column indexed by level number, as the scene's tables are (index 0 unused, 0).
    std::vector<int> column(int level_entry::*field) const;
    // The sky index per level number (index 0 holds level 1's, so the table has no hole).
    std::vector<int> public_seq_array() const;
};

// Reads levels.json; faults are appended, naming `shown_name`, the level and the field.
level_table load_level_table(const std::filesystem::path& path, const std::string& shown_name,
                             std::vector<std::string>& faults);

}  // namespace content
