#pragma once
// The mission's consumables: keeps the stored counts of air strikes, medic kits and shields,
// spends them (a medic kit heals the player, an air strike sends the jet) and keeps the HUD's
// counters in step with the store.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class InGameGUI;

class store_item_controller : public engine::behaviour_of<store_item_controller> {
public:
    static constexpr const char* type_name = "store_item_controller";

    engine::handle player;  // the object tagged "Player"
    engine::ref<InGameGUI> gui_script;
    int air_strike_count = 0;
    int medic_pack_count = 0;
    int shield_count = 0;
    engine::handle jet;  // template carrying air_strike_movement

    void awake() override;
    void start() override;

    void calculate_variable_values();
    void set_gui_values();
    void bombard_enemies();
    void consume_air_strike();
    void use_medic_kit();
    void set_player_prefs();

    static const engine::message_table& message_table_of();

    // Where the jet is placed from the point it flies over: behind and below it.
    static constexpr float jet_offset_x = -10;
    static constexpr float jet_offset_y = -2;
};

}  // namespace game
