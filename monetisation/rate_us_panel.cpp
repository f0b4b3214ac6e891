/*
 * Turns the panel's button messages into actions. Both rate buttons open the same class-wide
 * address and then leave through close(), while the menu's close asks the world to quit and leaves
 * the panel as it is.
 */
#include "monetisation/rate_us_panel.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "monetisation/links.hpp"

namespace game {

const engine::message_table& rate_us_panel::message_table_of() {
    using engine::receive;
    static const engine::message_table table{
        receive<&rate_us_panel::rate_us_pressed>("rate_us_pressed"),
        receive<&rate_us_panel::rate_us_ingame_pressed>("rate_us_ingame_pressed"),
        receive<&rate_us_panel::close_ingame_pressed>("close_ingame_pressed"),
        receive<&rate_us_panel::close_main_menu_pressed>("close_main_menu_pressed"),
    };
    return table;
}

void rate_us_panel::close() {
    // The flag is class-wide and outlives this panel, so it is cleared together with hiding it.
    is_rate_us = false;
    owner().set_active(false);
}

void rate_us_panel::rate_us_pressed() {
    links::open(w(), links::rate_us_link);
    close();
}

void rate_us_panel::rate_us_ingame_pressed() {
    links::open(w(), links::rate_us_link);
    // Only the in-mission button stores this mark.
    engine::store_of(w()).set_int("rate_us_pressed", 1);
    close();
}

void rate_us_panel::close_ingame_pressed() { close(); }

void rate_us_panel::close_main_menu_pressed() {
    engine::log_debug("退出");
    w().request_quit();
}

}  // namespace game
