/*
 * Builds the store key of a rifle's clip-size level on waking, seeds that level, and leaves the
 * drawing to upgrade_track, on enabling and on the activate_blips message.
 */
#include "menus/clip_size_controller.hpp"

#include "menus/upgrade_track.hpp"

namespace game {

const engine::message_table& clip_size_controller::message_table_of() {
    static const engine::message_table table{engine::receive<&clip_size_controller::activate_blips>("activate_blips")};
    return table;
}

void clip_size_controller::awake() {
    weapon_name = "weapon_" + std::to_string(weapon_number) + "_clipsize";
    upgrade_track::seed_level(w(), weapon_name, initial_value);
}

void clip_size_controller::activate_blips() { upgrade_track::show_level(w(), *this); }

}  // namespace game
