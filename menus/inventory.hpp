#pragma once
// One upgrade track of one rifle (clip size, damage or zoom): its level pips, the price of the
// next level on its label, and the purchase of that level. The level is stored under
// "weapon_" + rifle + "_" + track and only rises, one level a purchase, up to final_value.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"

namespace game {

class inventory : public engine::behaviour_of<inventory> {
public:
    static constexpr const char* type_name = "inventory";

    std::string inventory_name = "clipsize";  // "clipsize", "damage" or "zoom"
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    std::vector<int> upgrade_prices;  // the price of reaching level k at index k
    engine::ref<engine::text> upgrade_price_text;
    engine::handle upgrade_btn;
    std::vector<engine::handle> blips;  // level pips 1..(size - 1); entry 0 unused
    engine::handle not_enough_coinobj;
    std::string weapon_name;
    int next_invent_no = 1;

    void awake() override;
    void on_enable() override { activate_blips(); }
    void activate_blips();
    void upgrade_pressed();

    static const engine::message_table& message_table_of();
};

}  // namespace game
