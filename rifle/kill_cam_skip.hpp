#pragma once
// The player's way out of a kill-cam: while one runs, a tap anywhere on the screen (the desktop's
// left click) lands on a see-through area over the HUD instead of the buttons beneath it, and
// ends the kill-cam at once with the result it would have had: the target hit as on arrival,
// normal time, the camera back at the player. The area is shown only while a kill-cam runs.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class world;
}

namespace game {

class kill_cam_skip : public engine::behaviour_of<kill_cam_skip> {
public:
    static constexpr const char* type_name = "kill_cam_skip";
    static constexpr const char* pressed_op = "skip_pressed";  // the area's button
    static constexpr const char* area_name = "kill_cam_skip_btn";

    engine::handle skip_area;  // the full-screen button and its hint

    void update() override;
    void skip_pressed();

    // Ends the running kill-cam as on arrival; false (and nothing done) when none runs or the
    // game is frozen (paused, store open).
    static bool skip_running(engine::world& w);

    static const engine::message_table& message_table_of();

private:
    void show_area();
};

}  // namespace game
