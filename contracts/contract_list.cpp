/*
 * Moves the player between the main menu, the contract list, a briefing and the weapon selection
 * by switching panels on and off. The store decides which contracts are open and what stars they
 * show; chosen remembers the one being briefed. Starting a contract publishes its number in
 * GameManager and points the weapon selection's way back at the briefing, and returning to the
 * list undoes both.
 */
#include "contracts/contract_list.hpp"

#include "contracts/contract_rules.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/language_changer.hpp"
#include "menus/menu_util.hpp"
#include "menus/weapon_selection.hpp"
#include "mission/GameManager.hpp"
#include "mission/level_stars.hpp"
#include "mission/mission_util.hpp"

namespace game {

using mission_util::set_active;
using mission_util::set_label;

const engine::message_table& contract_list::message_table_of() {
    static const engine::message_table table{
        engine::receive<&contract_list::open_contracts>("open_contracts"),
        engine::receive<&contract_list::back_of_contracts>("back_of_contracts"),
        engine::receive<&contract_list::contract_pressed>("contract_pressed"),
        engine::receive<&contract_list::back_of_briefing>("back_of_briefing"),
        engine::receive<&contract_list::start_contract>("start_contract"),
    };
    return table;
}

namespace {
// Gives back a reference, so the empty case needs a string that outlives the call.
const std::string& in_language(const std::vector<std::string>& texts) {
    static const std::string none;
    return texts.empty() ? none : texts[language_changer::entry_for(texts.size())];
}
}  // namespace

void contract_list::refresh() {
    auto& store = engine::store_of(w());
    // Seeding comes before the unlocked count and the stars are read from the same store.
    contract_rules::seed(store);
    const int open = contract_rules::unlocked(store);
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        entry& e = contracts[i];
        // Contract numbers start at 1: with two unlocked, entries 0 and 1 show their open slot and
        // entry 2 its locked one.
        set_active(e.open_slot, number <= open);
        set_active(e.locked_slot, number > open);
        set_label(e.stars_label, level_stars::glyphs(contract_rules::stored_stars(store, number)));
    }
}

void contract_list::open_contracts() {
    set_active(main_menu_panel, false);
    set_active(adv_panel, false);
    show_briefing(false);
    set_active(list_panel, true);
    refresh();
    menu_util::click(w());
}

void contract_list::back_of_contracts() {
    set_active(list_panel, false);
    set_active(main_menu_panel, true);
    set_active(adv_panel, true);
    menu_util::click(w());
}

void contract_list::contract_pressed(int contract) {
    auto& store = engine::store_of(w());
    // The unlocked count is checked apart from the list's size, since either may be the smaller. A
    // refused number leaves chosen and the panels as they were.
    if (contract < 1 || contract > static_cast<int>(contracts.size()) || contract > contract_rules::unlocked(store)) {
        engine::log("contract_list: contract " + std::to_string(contract) + " is not open");
        return;
    }
    chosen = contract;
    const entry& e = contracts[static_cast<std::size_t>(contract - 1)];
    set_label(briefing_title, std::to_string(contract) + ". " + in_language(e.title));
    set_label(briefing_text, in_language(e.briefing));
    set_label(briefing_reward, e.reward);
    set_label(briefing_stars, level_stars::glyphs(contract_rules::stored_stars(store, contract)));
    set_active(list_panel, false);
    show_briefing(true);
    menu_util::click(w());
}

void contract_list::back_of_briefing() {
    show_briefing(false);
    set_active(list_panel, true);
    // Back in the list the campaign's levels are a choice again: their weapon selection leads
    // back to them.
    GameManager::contract_no = 0;
    // campaign_back_ is empty until a contract has been started, and then the panel was never
    // redirected.
    if (auto* sel = selection(); sel && campaign_back_) sel->level_sel_panel = campaign_back_;
    menu_util::click(w());
}

weapon_selection* contract_list::selection() const {
    engine::object* weapons = weapon_panel.get();
    return weapons ? weapons->get<game::weapon_selection>() : nullptr;
}

// Calling update here brings the picture into line in the same step as the panel, without waiting
// for the next frame.
void contract_list::show_briefing(bool on) {
    set_active(briefing_panel, on);
    update();
}

// The officer's picture stands with his briefing, however the briefing was reached (the weapon
// selection's BACK shows it too).
void contract_list::update() {
    // chosen keeps its value after the briefing closes, so the panel's own state has to be tested
    // as well; the range check guards the index.
    const engine::object* briefing = briefing_panel.get();
    bool wanted = briefing && briefing->active_in_hierarchy() && chosen >= 1 &&
                  chosen <= static_cast<int>(contracts.size()) &&
                  contracts[static_cast<std::size_t>(chosen - 1)].named_target;
    engine::object* picture = target_picture.get();
    if (picture && picture->active_self() != wanted) picture->set_active(wanted);
}

// The weapon selection's BACK comes back to this briefing.
void contract_list::start_contract() {
    if (chosen < 1) return;
    GameManager::contract_no = chosen;
    if (auto* sel = selection()) {
        // Saved once only. After START, BACK and START again, level_sel_panel already holds the
        // briefing, and saving that would lose the way back to the campaign's levels.
        if (!campaign_back_) campaign_back_ = sel->level_sel_panel;
        sel->level_sel_panel = briefing_panel;
    }
    show_briefing(false);
    set_active(list_panel, false);
    set_active(weapon_panel, true);
    menu_util::click(w());
}

}  // namespace game
