/*
 * Shows one stored number in a label and keeps it current by comparing revisions: on_gui() calls
 * show() when the store's revision differs from the one show() last recorded. The type field picks
 * which count is read, and the matching member keeps a copy of it.
 */
#include "mission/show_values.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/mission_util.hpp"

namespace game {

const engine::message_table& show_values::message_table_of() {
    static const engine::message_table table{
        engine::receive<&show_values::show>("show"),
    };
    return table;
}

void show_values::awake() {
    auto& store = engine::store_of(w());
    coins_count = store.get_int("total_coins");
    airstrike = store.get_int("air_strike_count");
    medic = store.get_int("medic_pack_count");
}

int show_values::star_total(const engine::progress_store& store) {
    int total = 0;
    for (const char* key : {"stars_value1", "stars_value2", "stars_value3"}) {
        std::string stars = store.get_text(key);
        // Position 0 is skipped and characters other than digits add nothing, so "0312" gives 3 +
        // 1 + 2 = 6 and an empty text gives 0.
        for (std::size_t pos = 1; pos <= 30 && pos < stars.size(); ++pos)
            if (stars[pos] >= '0' && stars[pos] <= '9') total += stars[pos] - '0';
    }
    return total;
}

void show_values::on_gui() {
    if (engine::store_of(w()).revision() != shown_revision_) show();
}

void show_values::show() {
    auto& store = engine::store_of(w());
    // Recorded before the switch, so that a type outside the enum, which returns early, is not
    // logged again by on_gui() until the store changes.
    shown_revision_ = store.revision();
    int value = 0;
    switch (type) {
    case value_type::coins: value = coins_count = store.get_int("total_coins"); break;
    case value_type::medic: value = medic = store.get_int("medic_pack_count"); break;
    case value_type::airstrike: value = airstrike = store.get_int("air_strike_count"); break;
    case value_type::stars: value = total_str = star_total(store); break;
    default:
        engine::log("select your type");
        return;
    }
    mission_util::set_label(text, value);
}

}  // namespace game
