#pragma once
// What the two vehicles share: the destination a spawn index selects from a tagged point list,
// and the rule of their damage.

#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/names.hpp"

namespace engine {
class world;
}

namespace game::vehicle_util {

// The number of points on the list of the object tagged `list_tag` (0 without one).
int point_count(engine::world& w, engine::name_id list_tag);
// Point `index` of that list; an index of -1 or past the end picks one at random. Empty, with a
// log line naming `vehicle` and the tag, when the list or the point is missing.
engine::handle pick_point(engine::world& w, engine::name_id list_tag, int index, std::string_view vehicle);

// The vehicles' damage rule: nothing once destroyed; otherwise `health` loses `amount` and the
// vehicle falls when it is below 0 (0 itself survives).
bool falls_to_damage(int& health, bool destroyed, int amount);

}  // namespace game::vehicle_util
