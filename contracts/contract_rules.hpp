#pragma once
// What a contract asks and how it pays: its objective, the rule of its stars, and where the
// progress store keeps the contracts' progress ("contracts_unlocked": the highest contract open,
// 1 on a first run; "contract_stars": one star digit per contract, position n for contract n).

#include <string>
#include <string_view>

#include "engine/store/progress_store.hpp"

namespace game::contract_rules {

// In the order contracts.json names them.
enum class objective { named_target, civilians, convoy, against_the_clock };
enum class star_rule { time_left, no_misses, health_left, convoy_health };

inline constexpr std::string_view unlocked_key = "contracts_unlocked";
inline constexpr std::string_view stars_key = "contract_stars";
inline constexpr int most_contracts = 30;  // the stars text has room for this many

// The result a won contract is scored on.
struct result {
    float time_left_share = 0;  // of the time limit, 0 to 1
    int missed_shots = 0;
    int health = 100;
    float convoy_health_share = 1;
};

// 1 to 3: one for the win, two more by the contract's rule.
int stars(star_rule rule, const result& r);

// Writes the first-run values that are missing; an unlocked count below 1 is set right.
void seed(engine::progress_store& store);
int unlocked(const engine::progress_store& store);
int stored_stars(const engine::progress_store& store, int contract);
// A win of `contract`, written together: its coins paid, its stars raised (a worse result keeps
// them) and the next contract opened.
void record_win(engine::progress_store& store, int contract, int coins, int stars);

// "m:ss" of a clock showing `seconds` (rounded up, never below 0).
std::string clock_text(float seconds);

}  // namespace game::contract_rules
