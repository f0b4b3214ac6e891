#pragma once
// Carried by every level environment (tagged "env"): the level's enemy spawn points, the enemies
// placed at start, the player's start point, and the level's aim and bird tuning. Placing the
// environment moves the player to its start point.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class array_start_pos : public engine::behaviour_of<array_start_pos> {
public:
    static constexpr const char* type_name = "array_start_pos";

    std::vector<engine::handle> array_enemy_pos;  // spawn points (positions only)
    std::vector<int> level_elements;              // indices into game_starter::enemy_templates
    engine::handle player_start_pos;              // position only
    engine::vec3 rot_x_limits{-360.0f, 360.0f, 0.0f};  // horizontal aim limits and start angle
    bool should_not_fog = false;
    engine::vec2 speed_of_bird{3.5f, 5.0f};  // min and max bird speed
    float speed_of_chasing = 4.0f;

    void awake() override;

    // The position of spawn point `index`; false (with a log line when it was removed) if none.
    bool spawn_position(int index, engine::vec3& out) const;
};

}  // namespace game
