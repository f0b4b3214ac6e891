/*
 * Defines two repeating cycles of store writes, each paired with a check that recomputes the
 * expected state from the write number alone. The first write of a cycle resets its keys, and each
 * later one builds on the state before it, so writes must run in order from a reset. Neighbouring
 * write numbers always give different states, which lets a caller tell whether the latest write
 * landed.
 */
#include "tools/store_crash/game_writes.hpp"

#include "menus/menu_util.hpp"
#include "mission/level_stars.hpp"
#include "mission/mission_util.hpp"

namespace store_crash {
namespace {

// ---- a purchase ----------------------------------------------------------------------------

constexpr int purse = 500;
constexpr int price = 10;
constexpr int pack = 3;
// This equals purse / price, so the coins never run out: the cycle's last purchase leaves 500 - 49
// * 10 = 10.
constexpr std::int64_t purchases_per_purse = 50;

void perform_purchase(engine::progress_store& store, std::int64_t n) {
    if (n % purchases_per_purse == 0) {
        store.write_together([&] {
            store.set_int("total_coins", purse);
            store.set_int("medic_pack_count", 0);
        });
        return;
    }
    // The packs are granted inside the callback given to pay, because holds_purchase accepts no
    // state with the coins down and the packs not yet up.
    game::menu_util::pay(store, price, [&] { store.set_int("medic_pack_count", store.get_int("medic_pack_count") + pack); });
}

bool holds_purchase(const engine::progress_store& store, std::int64_t n) {
    // Handled before the remainder is taken, as a negative n has no place in the cycle.
    if (n < 0) return !store.has("total_coins") && !store.has("medic_pack_count");
    const int bought = static_cast<int>(n % purchases_per_purse);
    // The default of -1 makes a missing key fail, even where 0 is expected. For n = 53, three were
    // bought: 470 coins and 9 packs.
    return store.get_int("total_coins", -1) == purse - price * bought &&
           store.get_int("medic_pack_count", -1) == pack * bought;
}

// ---- a mission end -------------------------------------------------------------------------

constexpr int levels = 90;
constexpr int coins_a_win = 7;
constexpr int stars_a_win = 2;

void perform_mission_end(engine::progress_store& store, std::int64_t n) {
    // Ninety wins plus the reset make a cycle of 91 writes, so n = 91 starts afresh.
    const int level = static_cast<int>(n % (levels + 1));
    if (level > 0) {
        game::mission_util::record_win(store, level, coins_a_win, stars_a_win);
        return;
    }
    store.write_together([&] {
        store.set_int("total_coins", 0);
        store.set_int("levels_unlocked", 1);
        store.set_int("air_strike_count", 0);
        // One text holds the stars of several levels, so the loop strides from group to group; a
        // group left uncleared would keep stars from the previous campaign.
        for (int first = 1; first <= levels; first += game::level_stars::levels_per_text)
            store.set_text(game::level_stars::key_of(first), "");
    });
}

bool holds_mission_end(const engine::progress_store& store, std::int64_t n) {
    if (n < 0) return !store.has("total_coins") && !store.has("levels_unlocked");
    const int won = static_cast<int>(n % (levels + 1));
    if (store.get_int("total_coins", -1) != coins_a_win * won) return false;
    if (store.get_int("levels_unlocked", -1) != won + 1) return false;
    // The air strikes arrive with the ninth win and stay at 3. For n = 9 the store holds 63 coins,
    // 10 levels unlocked and 3 air strikes.
    if (store.get_int("air_strike_count", -1) != (won >= 9 ? 3 : 0)) return false;
    for (int level = 1; level <= levels; ++level)
        if (game::level_stars::stored(store, level) != (level <= won ? stars_a_win : 0)) return false;
    return true;
}

}  // namespace

const game_write purchase{"purchase", perform_purchase, holds_purchase};
const game_write mission_end{"mission_end", perform_mission_end, holds_mission_end};

}  // namespace store_crash
