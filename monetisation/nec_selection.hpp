#pragma once
// The coin-pack panel: the packs with their coins and prices, opened by the main menu or by the
// store when coins are short, closed by its ok button. Pack one is a reward video worth 5000
// coins; the others are purchases that the in-app purchase layer (outside the game) answers.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"
#include "mission/show_values.hpp"

namespace game {

class nec_selection : public engine::behaviour_of<nec_selection> {
public:
    static constexpr const char* type_name = "nec_selection";
    static constexpr int pack_one_coins = 5000;
    static constexpr const char* pack_one_offer = "观看广告增加5000金币";
    static constexpr const char* not_sold = "NOT AVAILABLE";  // a paid pack's price without a purchase service

    std::vector<int> coins_count;
    std::vector<std::string> buy_prices;
    std::vector<engine::ref<engine::text>> pack_coins_text_fields, pack_price_text_fields;
    std::vector<engine::handle> pack_buttons;  // by pack; the paid ones hide without a purchase service
    engine::handle main_menu_panel, adv_panel;
    engine::handle prev_panel;
    engine::handle ads_obj;
    engine::ref<game::show_values> show_values;  // the coin display refreshed after pack one

    void awake() override { show_packs(); }
    void start() override;

    void buy_coins_pack_one();
    void buy_coins_pack_two();
    void buy_coins_pack_three();
    void buy_coins_pack_fourth();
    void buy_coins_pack_fifth();
    void ok_pressed();
    void set_prev_panel(engine::handle panel);

    static const engine::message_table& message_table_of();

private:
    void show_packs();
    void ask_for_pack(const char* log_line, engine::name_id purchase);
    bool purchases_available() const;
};

}  // namespace game
