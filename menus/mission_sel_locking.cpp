/*
 * Turns the stored level count into open or locked looks for three missions, reading the store
 * afresh on each enable.
 */
#include "menus/mission_sel_locking.hpp"

#include "engine/store/store_service.hpp"
#include "menus/menu_util.hpp"
#include "mission/mission_util.hpp"

namespace game {

namespace {

const engine::handle& entry(const std::vector<engine::handle>& list, int i) {
    // The empty handle is static because a reference to it is returned; a list shorter than the
    // missions yields it instead of an overrun.
    static const engine::handle none{};
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : none;
}

}  // namespace

void mission_sel_locking::on_enable() {
    levels_unlocked = engine::store_of(w()).get_int("levels_unlocked");
    // With 30 levels in a mission, a stored 29 gives 0 and 30 gives 1. A divisor of zero gives 0,
    // which leaves mission 0 open.
    int open_up_to = levels_in_mission == 0 ? 0 : levels_unlocked / levels_in_mission;
    for (int i = 0; i < missions; ++i) {
        if (i <= open_up_to) {
            mission_util::set_active(entry(mission_unlocked, i), true);
            mission_util::set_active(entry(mission_locked, i), false);
        } else {
            mission_util::set_active(entry(mission_locked, i), true);
        }
        menu_util::click(w());
    }
}

}  // namespace game
