// InGameGUI's displays: health and armour, the consumable counts and the kills.

#include <algorithm>
#include <string>

#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
using mission_util::set_active;
using mission_util::set_label;

// Takes the total damage so far, not the latest hit, and a negative total means armour. Damage 25
// gives health 75; -30 gives h = 130, shown as health 100 and armour 30; 120 gives h = -20, held
// at 0.
void InGameGUI::health_changes(int overall_damage) {
    int h = 100 - overall_damage;
    shield_value = 0;
    if (h > 100) {
        shield_value = h - 100;
        player_health = 100;
        set_active(armour_label, true);
        set_label(armour_value_count, shield_value);
    } else {
        player_health = std::max(h, 0);
        set_active(armour_label, false);
    }
    set_label(health_value_count, player_health);
}

void InGameGUI::set_items_gui_values(int air_strike_value, int medic_pack_value, int shield_count_value) {
    total_air_strikes = air_strike_value;
    total_medic_packs = medic_pack_value;
    // Stored without a label: the armour display follows health_changes, not this count.
    total_shields = shield_count_value;
    set_label(air_strike_count, total_air_strikes);
    set_label(medi_kit_count, total_medic_packs);
}

void InGameGUI::update_soldier_killed() {
    std::string kills = std::to_string(GameManager::soldier_killed);
    set_label(enemies_killed_count, kills);
    // The end panel repeats the text the in-mission label now holds; without that label it shows
    // the counter itself.
    if (engine::text* shown = enemies_killed_count.get()) kills = shown->get();
    set_label(game_end_enimies_killed_count, kills);
}

// Only asks the store controller to recalculate; no label is touched here.
void InGameGUI::refresh_values() { send_to_store_controller(msg::calculate_variable_values); }

}  // namespace game
