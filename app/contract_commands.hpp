#pragma once
// The console's contract commands, as rows of its command table: "contract N" loads the mission
// scene on a contract, "expect target STATE" reads the named target, "expect convoy H" the
// convoy's health.

#include <string>
#include <vector>

#include "app/console_commands.hpp"

namespace app::contract_commands {

std::string contract_number_is_valid(const std::vector<std::string>& args);
std::string play_contract(console_call& c);
std::string target_state_is_known(const std::vector<std::string>& args);
std::string expect_target(console_call& c);

}  // namespace app::contract_commands
