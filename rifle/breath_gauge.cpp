/*
 * Shows the state of the player's breath on a button and a bar. start() finds the player's view,
 * and update() reads its breath each frame without changing it; until a view is found, both
 * widgets are left as they are.
 */
#include "rifle/breath_gauge.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "mission/sway_setting.hpp"
#include "mission/vocabulary.hpp"

namespace game {

float breath_gauge::fill(const scope_sway::breath& b, float now) {
    switch (b.phase(now)) {
        case scope_sway::breath_phase::held: return b.held_left(now) / scope_sway::hold_seconds;
        case scope_sway::breath_phase::recovering:
            // The factor is mapped so that winded_factor gives an empty bar, 1 a full one and the
            // midpoint 0.5; the clamp holds values outside that span to the bar's ends.
            return std::clamp(1.0f - (b.factor(now) - 1.0f) / (scope_sway::winded_factor - 1.0f), 0.0f, 1.0f);
        case scope_sway::breath_phase::steady: break;
    }
    return 1.0f;
}

void breath_gauge::start() {
    if (engine::object* player = w().find_with_tag(tag::Player)) view_ = player->get_in_children<FPSController>();
    if (engine::button* b = hold_button.get(); b && !sway_setting::on(engine::store_of(w()))) b->owner().set_active(false);
}

void breath_gauge::update() {
    const FPSController* view = view_.get();
    if (!view) return;
    float now = w().time().time();
    if (engine::button* b = hold_button.get()) b->interactable = view->breath.phase(now) == scope_sway::breath_phase::steady;
    if (engine::image* i = bar.get()) i->set_fill_amount(fill(view->breath, now));
}

}  // namespace game
