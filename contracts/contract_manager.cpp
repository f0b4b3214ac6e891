/*
 * Runs one contract from its first frame to its payout. While the mission is being played, update
 * advances the clock, then looks at the named target and the convoy, and whichever settles the
 * matter calls fail or win. Both lead to end, which latches the decision, writes the result into
 * GameManager and has it end the game. The game_is_ended message then shows a failure note or
 * scores, stores and displays the win, so an end this class did not decide is handled there too.
 */
#include "contracts/contract_manager.hpp"

#include "contracts/convoy_controller.hpp"
#include "contracts/named_target.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "menus/language_changer.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/level_stars.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using mission_util::set_active;
using mission_util::set_label;

const engine::message_table& contract_manager::message_table_of() {
    static const engine::message_table table{
        engine::receive<&contract_manager::game_is_ended>(msg::game_is_ended),
        engine::receive<&contract_manager::next_contract>(msg::next_contract),
        engine::receive<&contract_manager::civilian_hit>(msg::civilian_hit),
    };
    return table;
}

void contract_manager::start() {
    contract_rules::seed(engine::store_of(w()));
    if (GameManager* gm = owner().get<GameManager>(); gm && convoy) gm->win_held = true;
    time_left = time_limit;
    set_active(clock_panel, time_limit > 0);
    for (const engine::handle& note : failure_notes) set_active(note, false);
    show_clock();
}

bool contract_manager::playing() const {
    const InGameGUI* hud = owner().get<InGameGUI>();
    return hud && hud->Mode == InGameGUI::mode_playing;
}

void contract_manager::update() {
    // The start panel names the contract, not the level whose rules it plays by.
    if (!heading_set_ && !titles.empty()) {
        // Set before the playing check below, because the heading belongs on the panel seen before
        // play; the flag keeps the label from being written again each frame.
        heading_set_ = true;
        set_label(level_show_text, titles[language_changer::entry_for(titles.size())]);
    }
    const GameManager* gm = owner().get<GameManager>();
    if (decided || (gm && gm->is_game_ended()) || !playing()) return;
    // The order settles ties: if the clock runs out in the frame the target dies, the time_up
    // failure is decided first and the win that follows is ignored.
    tick_clock();
    watch_target();
    watch_convoy();
}

// The convoy's health as a player reads it, whole percent; the end when it is lost or through.
void contract_manager::watch_convoy() {
    engine::object* o = convoy.get();
    const convoy_controller* c = o ? o->get<convoy_controller>() : nullptr;
    if (!c) return;
    // Adding 0.5 before the cast rounds to the nearest whole number: a share of 0.456 gives 46.1
    // and shows as 46%. The label is rewritten only when that number changes, and the initial -1
    // forces the first write.
    int percent = static_cast<int>(c->health_share() * 100.0f + 0.5f);
    if (percent != shown_convoy_) {
        shown_convoy_ = percent;
        set_label(convoy_label, std::to_string(percent) + "%");
    }
    if (c->destroyed()) fail(failure::convoy_lost);
    else if (c->got_through()) win();
}

void contract_manager::tick_clock() {
    if (time_limit <= 0) return;
    time_left -= w().time().delta_time();
    show_clock();
    if (time_left <= 0) fail(failure::time_up);
}

void contract_manager::show_clock() {
    if (time_limit <= 0) return;
    std::string now = contract_rules::clock_text(time_left);
    if (now == shown_clock_) return;  // the label relays out only when the second changes
    shown_clock_ = now;
    set_label(clock_label, now);
}

void contract_manager::watch_target() {
    if (objective != contract_rules::objective::named_target) return;
    engine::object* o = target.get();
    const named_target* t = o ? o->get<named_target>() : nullptr;
    if (!t) return;
    if (t->is_dead()) win();
    else if (t->escaped) fail(failure::target_escaped);
}

void contract_manager::civilian_hit() { fail(failure::civilian_hit); }

void contract_manager::fail(failure why) {
    if (decided) return;
    // Stored before end is called, since game_is_ended picks the failure note by it.
    failed_by = why;
    end(false);
}

void contract_manager::win() {
    if (decided) return;
    end(true);
}

void contract_manager::end(bool won) {
    // Latched ahead of the GameManager lookup, so a missing one is logged once and not on every
    // later frame.
    decided = true;
    GameManager* gm = owner().get<GameManager>();
    if (!gm) {
        engine::log("contract_manager: no GameManager beside it, the contract cannot end");
        return;
    }
    if (gm->is_game_ended()) return;
    // Both fields are filled in before call_game_end, so the result is in place when the end is
    // announced.
    gm->is_game_status = won;
    gm->is_game_end = true;
    gm->call_game_end();
}

// After InGameGUI's own handling, which shows the panels and leaves the paying to the contract.
void contract_manager::game_is_ended(bool status) {
    if (!status) {
        // When the game was lost without a call to fail, failed_by still holds player_dead, index
        // 0. A list too short for the index shows no note.
        auto index = static_cast<std::size_t>(failed_by);
        if (index < failure_notes.size()) set_active(failure_notes[index], true);
        return;
    }
    score_win();
}

void contract_manager::score_win() {
    InGameGUI* hud = owner().get<InGameGUI>();
    contract_rules::result r;
    // With 30 of 120 seconds left the share is 0.25. A contract without a clock counts as 1, which
    // also avoids dividing by zero.
    r.time_left_share = time_limit > 0 ? std::max(0.0f, time_left) / time_limit : 1.0f;
    r.missed_shots = GameManager::shots_missed;
    r.health = hud ? hud->player_health : 100;
    if (engine::object* o = convoy.get())
        if (const auto* c = o->get<convoy_controller>()) r.convoy_health_share = c->health_share();
    stars_won = contract_rules::stars(star_rule, r);
    auto& store = engine::store_of(w());
    // Stored before the HUD check, so the win is paid even when there is no HUD to show it on.
    contract_rules::record_win(store, contract_no, reward, stars_won);
    if (!hud) return;
    hud->total_coins = reward;
    set_label(hud->game_end_total_coins, reward);
    set_label(hud->game_end_stars, level_stars::glyphs(stars_won));
}

// The next contract when there is one (it is open: this one was won), else the menus.
void contract_manager::next_contract() {
    // Of 5 contracts, winning number 4 selects 5 and winning number 5 selects 0, which stands for
    // no contract.
    GameManager::contract_no = contract_no < contract_count ? contract_no + 1 : 0;
}

}  // namespace game
