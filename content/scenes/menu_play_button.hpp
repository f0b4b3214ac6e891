#pragma once
// The main menu's way into a mission until the full menu flow is in place: a level button (or
// the play button, with level 0 for "the current level") sets the shared level number and loads
// the mission scene through the loading screen.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace content {

class menu_play_button : public engine::behaviour_of<menu_play_button> {
public:
    static constexpr const char* type_name = "menu_play_button";

    engine::handle loading_panel;  // the menu's loading screen; without it the mission loads at once

    // Global level 1..90; 0 keeps the level chosen last (0 itself reads as level 1).
    void play_level(int level);

    static const engine::message_table& message_table_of();
};

}  // namespace content
