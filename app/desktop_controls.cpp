/*
 * Turns key presses and the wheel into clicks and moves of the on-screen controls, once per
 * update. The controls are looked up afresh through mission_view each time, so no pointer outlives
 * a scene.
 */
#include "app/desktop_controls.hpp"

#include <algorithm>

#include "app/mission_view.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace app {
namespace {
void click(engine::object* o) {
    if (!o || !o->active_in_hierarchy()) return;
    // A key must do no more than a finger could, so hidden, disabled or non-interactable buttons
    // ignore it.
    if (auto* b = o->get<engine::button>(); b && b->is_active_and_enabled() && b->interactable) b->click();
}
}  // namespace

void desktop_controls::update() {
    auto* in = w().service<engine::input>();
    if (!in) return;
    mission_view view(w());
    // During a kill-cam the fire keys are a click on the screen: they skip it and fire nothing.
    if (in->get_key_down(engine::key::space) || in->get_key_down(engine::key::mouse_right)) {
        // When the skip area exists it takes the click even if inactive, and the fire button is
        // then left alone.
        engine::object* skip = view.button_named(game::kill_cam_skip::area_name);
        click(skip ? skip : view.fire_button());
    }
    if (in->get_key_down(engine::key::z)) click(view.zoom_button());
    if (in->get_key_down(engine::key::left_shift) || in->get_key_down(engine::key::right_shift))
        click(view.button_named(hold_breath_button));
    if (in->wheel_delta() != 0)
        if (engine::slider* s = view.zoom_slider(); s && s->is_active_and_enabled())
            s->set_value(std::clamp(s->value() + in->wheel_delta() * slider_per_notch, s->min_value, s->max_value));
    if (in->get_key_down(engine::key::escape))
        if (game::InGameGUI* hud = view.hud())
            click(view.button_named(hud->Mode == game::InGameGUI::mode_paused ? "resume_btn" : "pause_btn"));
}

}  // namespace app
