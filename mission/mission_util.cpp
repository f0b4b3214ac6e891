/*
 * Helpers that pass over absent panels, labels and tagged objects, and the writes that put coins,
 * unlocks and stars into the progress store. A won mission goes through record_win, which groups
 * its writes into one.
 */
#include "mission/mission_util.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/store/store_service.hpp"
#include "mission/level_stars.hpp"

namespace game::mission_util {

void set_active(const engine::handle& panel, bool on) {
    if (engine::object* o = panel.get()) o->set_active(on);
}

void set_label(const engine::ref<engine::text>& label, std::string_view value) {
    if (engine::text* t = label.get()) t->set(value);
}

void set_label(const engine::ref<engine::text>& label, int value) { set_label(label, std::to_string(value)); }

engine::handle tagged(engine::world& w, engine::name_id tag) {
    engine::object* o = w.find_with_tag(tag);
    return o ? o->self() : engine::handle{};
}

void add_stored_coins(engine::world& w, int amount) { add_stored_coins(engine::store_of(w), amount); }

void add_stored_coins(engine::progress_store& store, int amount) {
    // Added in the wider type so the sum cannot overflow before it is clamped.
    const long long sum = static_cast<long long>(store.get_int("total_coins")) + amount;
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    if (sum > most || sum < least)
        engine::log("coins: the balance " + std::to_string(sum) + " is past what can be kept; it stays at " +
                    std::to_string(sum > most ? most : least));
    store.set_int("total_coins", static_cast<int>(std::clamp<long long>(sum, least, most)));
}

void record_win(engine::progress_store& store, int level_no, int coins, int stars) {
    store.write_together([&] {
        add_stored_coins(store, coins);
        const int unlocked = store.get_int("levels_unlocked");
        // Winning an earlier level again still adds coins and records stars but opens nothing.
        if (level_no >= unlocked) {
            // Tests the count from before the increase, so the bonus comes with the step from 9 to
            // 10. Another win of level 9 finds 10 and pays no strikes.
            if (unlocked == 9) store.set_int("air_strike_count", store.get_int("air_strike_count") + 3);
            store.set_int("levels_unlocked", unlocked + 1);
        }
        level_stars::record(store, level_no, stars);
    });
}

}  // namespace game::mission_util
