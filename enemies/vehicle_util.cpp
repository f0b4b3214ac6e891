/*
 * Looks up vehicle destinations in tagged point lists and applies damage to a vehicle's health.
 */
#include "enemies/vehicle_util.hpp"

#include <string>

#include "enemies/class_of_trans.hpp"
#include "enemies/enemy_util.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/mission_util.hpp"

namespace game::vehicle_util {

int point_count(engine::world& w, engine::name_id list_tag) {
    const auto* list = mission_util::find_tagged<class_of_trans>(w, list_tag);
    return list ? static_cast<int>(list->trasn.size()) : 0;
}

engine::handle pick_point(engine::world& w, engine::name_id list_tag, int index, std::string_view vehicle) {
    const auto* list = mission_util::find_tagged<class_of_trans>(w, list_tag);
    int count = list ? static_cast<int>(list->trasn.size()) : 0;
    // Returning here also keeps the random pick below from drawing out of an empty range.
    if (count == 0) {
        engine::log(std::string(vehicle) + ": no points on \"" + std::string(engine::name_of(list_tag)) +
                    "\"; it stays where it is");
        return {};
    }
    if (index < 0 || index >= count) index = w.rng().range(0, count);
    engine::handle point = list->trasn[static_cast<std::size_t>(index)];
    // Only logged: the handle is returned even though it leads to no object, so callers must test
    // it.
    if (!point.get())
        engine::log(std::string(vehicle) + ": point " + std::to_string(index) + " of \"" +
                    std::string(engine::name_of(list_tag)) + "\" is missing");
    return point;
}

bool falls_to_damage(int& health, bool destroyed, int amount) {
    // Leaves health untouched and returns false, so a wreck cannot fall a second time.
    if (destroyed) return false;
    health = enemy_util::lose_health(health, amount);
    // The caller's health has already changed through the reference; a result of 0 gives false, -1
    // gives true.
    return health < 0;
}

}  // namespace game::vehicle_util
