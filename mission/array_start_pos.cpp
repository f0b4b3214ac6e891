/*
 * Moves the tagged player to the level's start point when the environment wakes, and afterwards
 * turns spawn point indices into world positions. Both read through handles that may be empty, so
 * each is tested before its position is used.
 */
#include "mission/array_start_pos.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void array_start_pos::awake() {
    engine::object* player = w().find_with_tag(tag::Player);
    engine::object* start = player_start_pos.get();
    if (!player) {  // the menu's backdrop: an environment with nobody to place
        engine::log_debug("array_start_pos: no \"Player\" to move to the start point");
        return;
    }
    if (!start) {
        engine::log("array_start_pos: no start point, the player stays where it is");
        return;
    }
    // Only the position is taken over; the player keeps its own rotation.
    player->set_position(start->position());
}

bool array_start_pos::spawn_position(int index, engine::vec3& out) const {
    // On failure `out` is left untouched, so a caller's preset value survives.
    if (index < 0 || index >= static_cast<int>(array_enemy_pos.size())) return false;
    engine::object* point = array_enemy_pos[static_cast<std::size_t>(index)].get();
    if (!point) {
        engine::log("array_start_pos: spawn point " + std::to_string(index) + " is missing");
        return false;
    }
    out = point->position();
    return true;
}

}  // namespace game
