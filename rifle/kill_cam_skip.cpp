#include "rifle/kill_cam_skip.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/goBack_to_player.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

void kill_cam_skip::update() { show_area(); }

void kill_cam_skip::skip_pressed() {
    skip_running(w());
    show_area();  // gone under the finger at once
}

void kill_cam_skip::show_area() {
    bool shown = golden_effect_controller::is_golden_bullet && w().time().time_scale() > 0;
    if (engine::object* area = skip_area.get(); area && area->active_self() != shown) area->set_active(shown);
    if (engine::canvas* hud = hud_canvas.get(); hud && hud->enabled() == shown) hud->set_enabled(!shown);
}

bool kill_cam_skip::skip_running(engine::world& w) {
    if (!golden_effect_controller::is_golden_bullet || !(w.time().time_scale() > 0)) return false;
    // The flight first: its end hands the camera its way back, which then ends at once too.
    for (golden_effect_controller* flight : w.find_all_of_type<golden_effect_controller>()) flight->skip();
    for (const engine::handle& piece : w.find_all_with_tag(tag::kill_cam_leftover)) w.destroy(piece);
    for (goBack_to_player* camera : w.find_all_of_type<goBack_to_player>()) camera->skip();
    // A kill-cam bullet without its camera ends here as well.
    golden_effect_controller::is_golden_bullet = false;
    w.time().set_time_scale(1);
    return true;
}

const engine::message_table& kill_cam_skip::message_table_of() {
    static const engine::message_table t{engine::receive<&kill_cam_skip::skip_pressed>(pressed_op)};
    return t;
}

}  // namespace game
