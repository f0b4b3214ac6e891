/*
 * Starts a chosen contract and tests how its named target is faring. The functions are entries for
 * the console's command table, where the checks run ahead of the functions that rely on them.
 */
#include "app/contract_commands.hpp"

#include "app/console.hpp"
#include "contracts/named_target.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"

namespace app::contract_commands {

namespace {

constexpr const char* target_states[] = {"calm", "fleeing", "escaped", "dead"};

const char* state_of(const game::named_target& t) {
    // The order ranks the states: death hides the other flags, and an escape hides the flight that
    // led to it.
    if (t.is_dead()) return "dead";
    if (t.escaped) return "escaped";
    return t.fleeing ? "fleeing" : "calm";
}

}  // namespace

std::string contract_number_is_valid(const std::vector<std::string>& args) {
    return to_int(args[0]) >= 1 ? std::string{} : "contracts are numbered from 1";
}

// The mission scene is built for GameManager's contract; the level it plays by comes with it.
std::string play_contract(console_call& c) {
    // Set before current_level() is asked, because the level follows from the contract.
    game::GameManager::contract_no = to_int(c.args[0]);
    return c.actions.set_level(game::GameManager::current_level());
}

std::string target_state_is_known(const std::vector<std::string>& args) {
    for (const char* s : target_states)
        if (args[0] == s) return {};
    return "\"" + args[0] + "\" is not calm, fleeing, escaped or dead";
}

std::string expect_target(console_call& c) {
    const auto* t = c.world.find_of_type<game::named_target>();
    if (!t) return "expect target: the mission has no named target";
    const char* found = state_of(*t);
    return c.args[0] == found ? std::string{} : "expected the target " + c.args[0] + ", found him " + found;
}

}  // namespace app::contract_commands
