#pragma once
// The player's health, kept as accumulated damage: 0 is full health, 100 or more is dead, and
// armour bought in the store starts the next mission below zero, to be shot away first. After
// an applied hit the player is protected from small hits for a grace period that shortens with
// the level, while a red overlay fades; a hit of 12 or more always gets through. At 100 the
// player dies and the mission is lost. An attacking bird kills through a short scripted scene:
// scratches on the screen, a falling body, then a lethal hit.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class image;
}

namespace game {

class player_damage_controller : public engine::behaviour_of<player_damage_controller> {
public:
    static constexpr const char* type_name = "player_damage_controller";

    float overall_damage = 0;  // negative: armour left
    bool can_damage = true;    // small hits are accepted (false during the grace period)
    bool is_player_dead = false;
    float r = 1, g = 0, b = 0;  // the overlay's colour, captured at start
    engine::handle gui_obj;     // "ingamegui"
    int level_no = 1;
    float healed_time = 1.2f;  // grace period after a hit, seconds of game time

    engine::ref<engine::image> damage_shower_texture;  // full-screen overlay, optional
    engine::handle scraths;       // screen scratches of the scripted death
    engine::handle ingame_panel;  // hidden for the scripted death
    engine::handle ragdol_player;  // template: the falling body

    void start() override;
    void update() override;

    void make_damage(float current_damage);
    void kill_the_player();
    void use_medic_kit();
    void show_damage();
    void healed();

    static const engine::message_table& message_table_of();

    // Armour of index n is worth 100 + 20 n points.
    static float armour_points(int index) { return 100.0f + 20.0f * static_cast<float>(index); }
    // The grace period on a level: 1.15 s on level 1, 0.05 s shorter a level, 0.3 s from 18 on.
    static float grace_period(int level);

    static constexpr float lethal_damage = 100;
    static constexpr float heavy_hit = 12;  // gets through the grace period
    static constexpr float scripted_death_damage = 1000;
    static constexpr float overlay_fade = 0.05f;  // share of the alpha lost each frame
    static constexpr float frozen_time_scale = 0.1f;
    static constexpr float body_delay = 0.25f;
    static constexpr float death_delay = 1.2f;

private:
    void apply_armour();
    void reset_overlay();
    void fade_overlay();
    engine::routine active_ragdol_player();
};

}  // namespace game
