#pragma once
// The item store panel. In the mission the HUD opens it (an item button with none left, or the
// buy button after a loss) and tells it the panel it came from; the game stands still while it
// is open, and its back button returns to that panel. The purchases come with the store's
// stock; until then it is a panel with a way back.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class store_selection : public engine::behaviour_of<store_selection> {
public:
    static constexpr const char* type_name = "store_selection";

    engine::handle weapon_sel_panel;  // where back leads in the menus
    engine::handle prev_panel;        // where back leads in the mission
    bool is_game_play = false;        // the scene has a player: the mission

    void start() override;
    void on_enable() override;
    void on_disable() override;

    void set_prev_panel(engine::handle panel);
    void back_pressed();

    static const engine::message_table& message_table_of();
};

}  // namespace game
