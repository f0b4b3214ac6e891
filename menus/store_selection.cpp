#include "menus/store_selection.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& store_selection::message_table_of() {
    static const engine::message_table table{
        engine::receive<&store_selection::set_prev_panel>(msg::set_prev_panel),
        engine::receive<&store_selection::back_pressed>("back_pressed"),
    };
    return table;
}

void store_selection::start() {
    is_game_play = w().find_with_tag(tag::Player) != nullptr;
    if (is_game_play) w().time().set_time_scale(0);
}

void store_selection::on_enable() {
    if (is_game_play) w().time().set_time_scale(0);
}

void store_selection::on_disable() { w().time().set_time_scale(1); }

void store_selection::set_prev_panel(engine::handle panel) { prev_panel = panel; }

void store_selection::back_pressed() {
    const engine::handle& back = is_game_play ? prev_panel : weapon_sel_panel;
    if (!back) engine::log("store_selection: no panel to go back to");
    mission_util::set_active(back, true);
    owner().set_active(false);
    w().send_to_tagged(tag::MainCamera, msg::Click);
}

}  // namespace game
