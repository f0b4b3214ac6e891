#pragma once
// A contract's own objective, on the "ingamegui" object beside GameManager and InGameGUI. It
// runs the clock shown on the HUD, watches the named target, and decides the contract's end
// through GameManager: a win when the target falls (whatever else is left), a failure when he
// gets away or the clock runs out; the campaign's win (every soldier down) stands as well. At
// the end it pays the contract's reward, scores its stars by the contract's rule, opens the
// next contract, and on a failure shows why.

#include <string>
#include <vector>

#include "contracts/contract_rules.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"

namespace game {

class contract_manager : public engine::behaviour_of<contract_manager> {
public:
    static constexpr const char* type_name = "contract_manager";

    // Why a contract failed; the fail panel shows the note of that index.
    enum class failure { player_dead, target_escaped, time_up, civilian_hit, convoy_lost };
    static constexpr int failure_count = 5;

    int contract_no = 0;
    int contract_count = 0;  // contracts there are
    contract_rules::objective objective = contract_rules::objective::against_the_clock;
    contract_rules::star_rule star_rule = contract_rules::star_rule::time_left;
    float time_limit = 0;  // seconds; 0: no clock
    int reward = 0;
    std::vector<std::string> titles;  // by language
    engine::handle target;             // the named target's soldier
    engine::handle convoy;             // the convoy_controller's object
    engine::ref<engine::text> convoy_label;  // the convoy's health on the HUD
    engine::handle clock_panel;        // shown when there is a clock
    engine::ref<engine::text> clock_label;
    engine::ref<engine::text> level_show_text;  // the start panel's heading
    std::vector<engine::handle> failure_notes;  // by failure

    float time_left = 0;
    bool decided = false;
    failure failed_by = failure::player_dead;
    int stars_won = 0;

    void start() override;
    void update() override;

    // Named operations.
    void game_is_ended(bool status);
    void next_contract();
    void civilian_hit();  // a civilian was hit: the contract fails at once

    void fail(failure why);
    void win();

    static const engine::message_table& message_table_of();

private:
    bool playing() const;
    void tick_clock();
    void watch_target();
    void watch_convoy();
    void end(bool won);
    void score_win();
    void show_clock();

    std::string shown_clock_;
    int shown_convoy_ = -1;
    bool heading_set_ = false;
};

}  // namespace game
