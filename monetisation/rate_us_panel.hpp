#pragma once
// The rate-us panel's buttons: rate (from the menu or from a mission, which then stops offering
// the panel), close, and the menu's close that leaves the game.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class rate_us_panel : public engine::behaviour_of<rate_us_panel> {
public:
    static constexpr const char* type_name = "rate_us_panel";
    static inline bool is_rate_us = false;

    void rate_us_pressed();
    void rate_us_ingame_pressed();
    void close_ingame_pressed();
    void close_main_menu_pressed();

    static const engine::message_table& message_table_of();

private:
    void close();
};

}  // namespace game
