#pragma once
// The item store: medic kits, air strikes and armour for coins. In the menus it is the step after
// the weapon selection and its play button starts the mission; in the mission the HUD opens it
// (an item button with none left, or the buy button after a loss) and tells it the panel it came
// from; the game stands still while it is open, and play returns there or, after the mission's
// end, plays the level again. Coins short of a price open the coin-pack panel over the store.

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class store_selection : public engine::behaviour_of<store_selection> {
public:
    static constexpr const char* type_name = "store_selection";

    engine::handle weapon_sel_panel;  // where back leads in the menus
    engine::handle nec_panel;         // the coin packs
    engine::handle loading_panel;     // the scene's loading screen
    bool is_game_play = false;        // the scene has a player: the mission
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    engine::handle prev_panel;  // where back leads in the mission

    void start() override;
    void on_enable() override;
    void on_disable() override;

    void buy_medic_pack(engine::handle button);
    void buy_air_strike_pack(engine::handle button);
    void buy_armour_pack(engine::handle button);
    void play_btn_pressed();
    void back_pressed();
    void set_prev_panel(engine::handle panel);
    void get_count_of_items();

    static const engine::message_table& message_table_of();

private:
    // Spends the pack's price when the stored balance covers it; else opens the coin packs.
    // Pays for the pack on `button` and gives it in one write; the coins panel when short.
    bool pay_for(engine::handle button, const std::function<void(int items_in_pack)>& give);
    void buy_pack(engine::handle button, const char* key);
};

}  // namespace game
