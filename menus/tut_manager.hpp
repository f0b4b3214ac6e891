#pragma once
// The tutorial hint of the first levels: when the mission starts ("custom_start"), a marker
// flies from the player's camera to every soldier in the field, on levels 1 to 3 only.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class tut_manager : public engine::behaviour_of<tut_manager> {
public:
    static constexpr const char* type_name = "tut_manager";
    static constexpr int last_level_with_hints = 3;

    engine::handle enemy_hint_obj;  // the marker template
    engine::handle main_camera_obj;
    bool should_show_help = true;

    void awake() override;
    void custom_start() { send_hint_effect(); }
    void send_hint_effect();
    void stop_help();

    static const engine::message_table& message_table_of();
};

}  // namespace game
