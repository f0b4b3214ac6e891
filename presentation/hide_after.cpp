/*
 * Adds up unscaled frame time while shown and deactivates the object at `seconds`.
 */
#include "presentation/hide_after.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void hide_after::update() {
    shown_for_ += w().time().unscaled_delta_time();
    if (shown_for_ >= seconds) owner().set_active(false);
}

}  // namespace game
