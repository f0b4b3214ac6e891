#pragma once
// The kill-cam's screen and the player's way out of it: while a kill-cam runs the mission HUD is
// put away (its canvas no longer drawn) and only "TAP TO SKIP" shows, on a see-through area of
// its own canvas; a tap anywhere (the desktop's left click) ends the kill-cam at once with the
// result it would have had: the target hit as on arrival, normal time, the camera back at the
// player. The area is shown, and the HUD hidden, only while a kill-cam runs.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/canvas.hpp"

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
    engine::ref<engine::canvas> hud_canvas;  // the mission HUD, hidden meanwhile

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
