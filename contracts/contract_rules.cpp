/*
 * Holds the scoring and saving rules of contracts as free functions that keep no state of their
 * own; progress lives in the store passed in. seed makes the unlocked count valid at the start,
 * and record_win later pays, raises stars and unlocks in one grouped write.
 */
#include "contracts/contract_rules.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "mission/level_stars.hpp"
#include "mission/mission_util.hpp"

namespace game::contract_rules {

int stars(star_rule rule, const result& r) {
    // The third star counts only on top of the second. Under no_misses, 0 misses give 3 stars, 1
    // or 2 give 2, and 3 or more give 1.
    auto two_more = [](bool second, bool third) { return 1 + (second ? 1 : 0) + (second && third ? 1 : 0); };
    switch (rule) {
        case star_rule::time_left: return two_more(r.time_left_share >= 0.25f, r.time_left_share >= 0.5f);
        case star_rule::no_misses: return two_more(r.missed_shots <= 2, r.missed_shots == 0);
        case star_rule::health_left: return two_more(r.health > 50, r.health >= 90);
        case star_rule::convoy_health: return two_more(r.convoy_health_share > 0.5f, r.convoy_health_share >= 0.9f);
    }
    return 1;
}

void seed(engine::progress_store& store) {
    if (!store.has(unlocked_key)) store.set_int(unlocked_key, 1);
    if (store.get_int(unlocked_key) < 1) {
        engine::log("contracts: " + std::string(unlocked_key) + " " + std::to_string(store.get_int(unlocked_key)) +
                    " opens no contract; it is 1");
        store.set_int(unlocked_key, 1);
    }
}

int unlocked(const engine::progress_store& store) { return std::max(1, store.get_int(unlocked_key, 1)); }

int stored_stars(const engine::progress_store& store, int contract) {
    return level_stars::in_text(store.get_text(stars_key), contract);
}

void record_win(engine::progress_store& store, int contract, int coins, int stars) {
    store.write_together([&] {
        // Coins come before the range check, so a contract number outside the stars text is still
        // paid.
        mission_util::add_stored_coins(store, coins);
        if (contract < 1 || contract > most_contracts) {
            engine::log("contracts: contract " + std::to_string(contract) + " has no place for its result");
            return;
        }
        std::string before = store.get_text(stars_key);
        std::string after = level_stars::raised(before, contract, stars);
        if (after != before) store.set_text(stars_key, after);
        // Only a win at the frontier moves it: with 3 open, winning 3 opens 4, while replaying 2
        // changes nothing.
        if (unlocked(store) <= contract) store.set_int(unlocked_key, contract + 1);
    });
}

std::string clock_text(float seconds) {
    // Rounding up turns 61.2 seconds into 62, shown as 1:02, and keeps 0:00 for when the time has
    // really run out.
    int s = seconds > 0 ? static_cast<int>(std::ceil(seconds)) : 0;
    char out[16];
    std::snprintf(out, sizeof out, "%d:%02d", s / 60, s % 60);
    return out;
}

}  // namespace game::contract_rules
