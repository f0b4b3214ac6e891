#pragma once
// Checks of the contracts against the environments and the shared tables: each contract's level
// as a campaign level is checked, its rules level within the campaign, and what its objective
// needs: a clock for the race against it, a target on a spawn point with an escape point he can
// run to, wandering positions for the civilians, a convoy route on the ground.

#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/contract_table.hpp"

namespace content {

// The farthest and nearest a named target's escape point lies from his spawn point: far enough
// that a player who sees him run has time for a shot, near enough that he is a threat.
inline constexpr float escape_min_distance = 15.0f;
inline constexpr float escape_max_distance = 120.0f;
inline constexpr int most_civilians = 8;
inline constexpr int most_convoy_vehicles = 6;

void check_contract(const contract_entry& contract, const content_set& c, const std::string& shown_name,
                    std::vector<std::string>& faults);

// Why contract `number` cannot be played from `c`, each fault naming its file; empty when it can.
std::vector<std::string> contract_load_failures(const content_set& c, int number);

}  // namespace content
