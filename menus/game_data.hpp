#pragma once
// The chosen rifle, carried from the weapon selection of the menus into the mission, where the
// rifle reads it. One instance for the whole run of the game, reached through Instance(); it is
// kept across scene loads.

#include <string>

#include "engine/core/behaviour.hpp"

namespace game {

class game_data : public engine::behaviour_of<game_data> {
public:
    static constexpr const char* type_name = "game_data";

    static constexpr const char* weapon_key = "weapon_sel_1";
    static constexpr int first_weapon = 1;
    static constexpr int weapon_count = 4;
    // Rounds per clip of a rifle whose clip size was never upgraded: the level the weapon
    // panel's clip-size track starts from.
    static constexpr int first_clip_size = 3;

    int ist_clip_size = 1;  // rounds per clip of the chosen rifle
    int ist_damage = 1;
    int zoom = 1;  // zoom level of the chosen rifle

    // The stored clip-size level of rifle n (its rounds per clip).
    static std::string clip_size_key(int weapon_no) { return "weapon_" + std::to_string(weapon_no) + "_clipsize"; }

    // The chosen rifle number, kept in the progress store; reading it seeds 1 when absent. A stored
    // number that names no rifle reads as rifle 1 (and stays stored until a rifle is chosen).
    int ist_weapon_no() const;
    void set_ist_weapon_no(int weapon_no) const;
    // The one way the chosen rifle's upgrades reach it: its stored clip-size, damage and zoom
    // levels (a track never bought reads as its first level). A stored level below 1 is
    // repaired to 1 in the store, with one log line naming the key.
    void take_upgrades();

    static game_data& Instance();
};

}  // namespace game
