/*
 * Turns the single count of unlocked levels into open and locked looks for one mission each time
 * the panel is enabled. The mission comes from the static main_menu_1::mission_no, which must be
 * set before the panel is shown.
 */
#include "menus/level_selection_locking.hpp"

#include "engine/store/store_service.hpp"
#include "menus/main_menu_1.hpp"
#include "menus/menu_util.hpp"
#include "menus/mission_sel_locking.hpp"
#include "mission/level_stars.hpp"
#include "mission/mission_util.hpp"

namespace game {

// Missions count from 0. With 30 levels each and 35 unlocked, mission 0 gets 35, mission 1 gets 5
// and mission 2 gets 0; the 35 does no harm, as the caller's loop ends at the mission's last
// level.
int level_selection_locking::open_levels(int unlocked, int mission) {
    constexpr int per_mission = main_menu_1::levels_per_mission;
    int reached = unlocked / per_mission;
    if (mission == reached) return unlocked % per_mission;
    return mission > reached ? 0 : unlocked;
}

void level_selection_locking::on_enable() {
    auto& store = engine::store_of(w());
    levels_unlocked = store.get_int("levels_unlocked");
    mission_selected = main_menu_1::mission_no;
    int first = mission_selected * main_menu_1::levels_per_mission;  // global number of level 0
    int open = open_levels(levels_unlocked, mission_selected);
    for (int j = 1; j <= main_menu_1::levels_per_mission; ++j) {
        auto index = static_cast<std::size_t>(j);
        if (j <= open && index < unlocked_levels.size()) mission_util::set_active(unlocked_levels[index], true);
        if (index < locked_levels.size()) mission_util::set_active(locked_levels[index], j > open);
        if (index < stars_labels.size())
            mission_util::set_label(stars_labels[index], level_stars::glyphs(level_stars::stored(store, first + j)));
    }
    menu_util::click(w());
}

}  // namespace game
