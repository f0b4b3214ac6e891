#pragma once
// Decides when a shot hands over to the golden-bullet kill-cam: exactly one enemy soldier is
// left. One instance for the whole run of the game, reached through Instance().

#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "mission/vocabulary.hpp"

namespace game {

class bullet_manager : public engine::behaviour_of<bullet_manager> {
public:
    static constexpr const char* type_name = "bullet_manager";

    float bullet_damage_capacity = 100;  // damage of the plain travelling bullet
    bool is_sound_on = true;
    std::string enemy_tag{tag::enemy_soldier.text()};

    // True when exactly one object carries enemy_tag right now.
    bool should_golden_bullet() const;
    void set_enemy_tag(std::string_view tag);  // the empty tag is ignored
    void set_bullet_damage_capacity(float damage) { bullet_damage_capacity = damage; }

    static bullet_manager& Instance();
};

}  // namespace game
