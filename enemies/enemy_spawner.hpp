#pragma once
// Sends the level's reinforcements: whenever few enough soldiers are left it creates a wave at
// the level's spawn points, one soldier per frame, and brings in helicopters and humvees as the
// waves go by. Raises GameManager::waves_completed after the last wave, and works out the
// mission's rocket allowance at set-up.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace game {

class array_start_pos;
class class_of_trans;
class InGameGUI;

class enemy_spawner : public engine::behaviour_of<enemy_spawner> {
public:
    static constexpr const char* type_name = "enemy_spawner";

    // The player's rocket allowance for this mission.
    static inline int max_rockets = 0;

    std::vector<int> number_of_waves;  // per level (index 1 is level 1)
    engine::handle soldier_template;
    int min_enemies = 0;
    engine::ref<array_start_pos> start_positions_script;
    int counter = 0;
    bool can_gen_enemies = false;
    int number_to_generate = 0;
    int start_rand = 0;
    int max_start_pos = 0;
    bool waves_completed = false;
    int current_wave = 0;
    int max_waves = 0;
    int level_no = 0;
    engine::handle humvee_template;
    std::vector<int> number_of_humvees;  // per level
    engine::ref<class_of_trans> start_pos_script;
    int max_humvee_start_pos = 0;
    int humvee_rand_pos = 0;
    int humvee_generated = 0;
    std::vector<int> number_of_helis;  // per level
    engine::ref<class_of_trans> heli_start_pos;
    int max_heli_start_pos = 0;
    int ran_heli_start_pos = 0;
    int heli_generated = 0;
    engine::handle heli_template;
    std::vector<int> max_number_of_waves;  // per level: exclusive bound of the wave size
    int max_of_wave = 0;
    engine::ref<InGameGUI> gui_script;

    void awake() override;
    void start() override;
    void update() override;

    void make_heli();
    void make_humvee();
    void invoke_humvees();
    void invoke_heli();

    // The level's entry of a per-level table, 0 when the table does not hold the level.
    int level_entry(const std::vector<int>& table) const;

    static const engine::message_table& message_table_of();

    static constexpr int frames_before_first_check = 5;
    static constexpr int min_wave_size = 2;
    static constexpr int max_wave_size = 10;
    // A soldier within a body's width (and a body's height) of a spawn point stands on it.
    static constexpr float body_width = 1.0f;
    static constexpr float body_height = 2.0f;

private:
    void begin_wave();
    void finish_wave();
    void make_soldier();
    bool occupied(const engine::vec3& point) const;
    void take_free_spawn_point(engine::vec3& position);
};

}  // namespace game
