#pragma once
// One level environment as data: static geometry with tags and layers, the walkable ground the
// navigation mesh is built from, the player's vantage points, and the places soldiers, vehicles
// and birds use. Read from environments/<name>.json.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace content {

enum class shape_kind { box, cylinder };

// A solid piece of scenery. A box's size is its full extent; a cylinder's is (diameter,
// height, diameter) around its own up axis. Both are centred on `position`.
struct static_shape {
    std::string name;
    shape_kind kind = shape_kind::box;
    engine::vec3 size;
    engine::vec3 position;
    engine::vec3 rotation;  // Euler angles, degrees
    engine::color colour;
    std::string tag;        // "wall", "blocker", "building_blocker" or "Untagged"
    int layer = 0;          // 8: the rifle's ray passes through (foliage, nets); 4: water
};

// A walkable slab: its top face is ground soldiers and humvees move on.
struct ground_slab {
    std::string name;
    engine::vec3 position;  // centre of the slab
    engine::vec3 size;
    float yaw = 0;          // degrees about the up axis
    engine::color colour;
    float top() const { return position.y + size.y * 0.5f; }
};

struct vantage_point {
    engine::vec3 position;  // where the player stands
    float yaw = 0;          // the heading the view faces
};

enum class cover_kind { pillar, blocker };

// A firing position with its cover (the target_properties of its scene object).
struct firing_position {
    engine::vec3 position;
    cover_kind cover = cover_kind::blocker;
    engine::vec3 pillar_new_destination;  // pillars only: where the soldier steps out to fire
    bool is_pillar() const { return cover == cover_kind::pillar; }
    bool is_blocker() const { return cover == cover_kind::blocker; }
};

struct bird_container {
    bool present = false;                  // an environment without birds may leave it out
    engine::vec3 position;                 // the "bird_moving_container" object
    std::vector<engine::vec3> way_points;  // its children
};

struct atmosphere {
    std::vector<int> skies;  // sky indices that suit this environment
    engine::color light_color;
    engine::vec3 light_direction;
};

struct environment_data {
    std::string name;
    std::string title;
    atmosphere air;
    std::vector<static_shape> geometry;
    std::vector<ground_slab> ground;
    std::vector<vantage_point> player_starts;
    std::vector<engine::vec3> array_enemy_pos;      // spawn points
    std::vector<engine::vec3> wandering_positions;
    std::vector<firing_position> firing_positions;
    std::vector<engine::vec3> humvee_spawn_pos;
    std::vector<engine::vec3> humvee_end_pos;
    std::vector<engine::vec3> heli_spawn_pos;
    std::vector<engine::vec3> heli_dest_pos;        // hover points
    bird_container birds;
    std::vector<engine::vec3> barrels;              // explosive barrels, standing on the ground
    std::vector<std::string> barrel_explosions;     // each barrel's explosion template, by name
};

// Reads one environment file; faults are appended, naming `shown_name`, the entry and the field.
environment_data load_environment(const std::filesystem::path& path, const std::string& shown_name,
                                  std::vector<std::string>& faults);

}  // namespace content
