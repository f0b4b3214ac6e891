#pragma once
// Read-only views of the running mission for the console, the built-in player and the end
// report: the HUD, the start button, the fire and zoom buttons, the player's look.

#include <string>

#include "engine/core/math.hpp"

namespace engine {
class world;
class object;
class slider;
}  // namespace engine

namespace game {
class InGameGUI;
class MouseLook;
class FPSInputController;
class Gun;
class player_damage_controller;
}  // namespace game

namespace app {

// Names of the HUD objects the console and the built-in player reach.
inline constexpr const char* hold_breath_button = "hold_breath_btn";
inline constexpr const char* scope_range_label = "scope_range";

struct mission_view {
    explicit mission_view(engine::world& w) : world(w) {}
    engine::world& world;

    game::InGameGUI* hud() const;
    game::MouseLook* look() const;
    game::FPSInputController* buttons() const;
    game::Gun* active_gun() const;
    engine::object* start_button() const;    // the start panel's button, while shown
    engine::object* fire_button() const;
    engine::object* zoom_button() const;
    engine::slider* zoom_slider() const;
    engine::object* button_named(const std::string& name) const;  // active object with a button
    bool ended() const;                       // the end has reached the HUD
    std::string result() const;               // "won", "lost" or "unfinished"
    int kills() const;
    int kill_cams() const;                    // kill-cams started in the mission
    int coins() const;                        // coins credited for the mission
    game::player_damage_controller* player_health() const;
    float damage() const;                     // the player's accumulated damage; armour negative
};

}  // namespace app
