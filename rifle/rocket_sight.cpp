/*
 * Copies the HUD's crosshair and rocket state onto the sight each frame.
 */
#include "rifle/rocket_sight.hpp"

#include "engine/core/object.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"

namespace game {

void rocket_sight::update() {
    const InGameGUI* gui = gui_script.get();
    if (!gui) return;
    mission_util::set_active(sight, gui->should_show_crosshair);
    for (const auto& m : marks)
        if (engine::image* stroke = m.get()) stroke->tint = gui->red_cross_hair ? on_enemy : plain;
    // Only the label depends on the count, so this early return must stay below the visibility and
    // tint updates.
    if (gui->rocket_remaining == shown_count_) return;
    shown_count_ = gui->rocket_remaining;
    mission_util::set_label(rockets_left, shown_count_);
}

}  // namespace game
