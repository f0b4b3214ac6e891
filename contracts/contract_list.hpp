#pragma once
// The menu's list of contracts and the briefing before one, run from an object of its own that
// stays active while the panels come and go. The list shows every contract, the
// open ones (up to "contracts_unlocked") as buttons with their best stars, the rest locked. A
// tap on an open one shows its briefing: its title, the objective in a line or two, the reward
// and the best result in stars, and for a named target his picture. START hands the contract to
// the mission (GameManager::contract_no) and goes on to the weapon selection and the item store,
// as a campaign level does; its BACK returns to the briefing.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"

namespace game {

class weapon_selection;

class contract_list : public engine::behaviour_of<contract_list> {
public:
    static constexpr const char* type_name = "contract_list";

    // One contract as the list and the briefing show it.
    struct entry {
        std::vector<std::string> title;     // by language
        std::vector<std::string> briefing;  // by language
        int reward = 0;
        bool named_target = false;  // its briefing shows the officer
        engine::handle open_slot;
        engine::handle locked_slot;
        engine::ref<engine::text> stars_label;
    };

    std::vector<entry> contracts;  // contracts[0] is contract 1
    engine::handle list_panel;
    engine::handle main_menu_panel;
    engine::handle adv_panel;
    engine::handle briefing_panel;
    engine::handle weapon_panel;
    engine::handle target_picture;  // the officer, drawn by the game's renderer
    engine::ref<engine::text> briefing_title;
    engine::ref<engine::text> briefing_text;
    engine::ref<engine::text> briefing_reward;
    engine::ref<engine::text> briefing_stars;
    int chosen = 0;


    void update() override;

    // Named operations.
    void open_contracts();
    void back_of_contracts();
    void contract_pressed(int contract);
    void back_of_briefing();
    void start_contract();

    void refresh();

    static const engine::message_table& message_table_of();

private:
    void show_briefing(bool on);
    weapon_selection* selection() const;
    engine::handle campaign_back_;  // where the weapon selection's BACK led before a contract
};

}  // namespace game
