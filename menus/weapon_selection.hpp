#pragma once
// The weapon-selection panel: a carousel of the four rifles, the purchase of a locked one, and
// the hand-over of the chosen rifle with its upgrade levels to game_data before the item store.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class weapon_selection : public engine::behaviour_of<weapon_selection> {
public:
    static constexpr const char* type_name = "weapon_selection";

    int total_weapons = 4;
    int current_weapon = 1;
    std::vector<engine::handle> guns;  // carousel entries by rifle number 1..4 (entry 0 unused)
    engine::handle not_enough_coinobj;
    engine::handle level_sel_panel;
    engine::handle store_panel;

    void on_enable() override;

    void next_weapon_btn_click();
    void prev_weapon_btn_click();
    void buy_weapon(engine::handle price_label);
    void next_pressed();
    void back_pressed();
    void rate_us_pressed();
    void show_total_coins();
    void activate_weapon();
    void disable_all();
    void set_game_data_values();

    static const engine::message_table& message_table_of();

private:
    void show_only(int weapon);
};

}  // namespace game
