/*
 * Resets the class-wide kill-cam state, which would otherwise outlive the previous mission's
 * objects.
 */
#include "rifle/golden_bullet_setter.hpp"

#include "rifle/golden_effect_controller.hpp"

namespace game {

void golden_bullet_setter::start() {
    golden_effect_controller::is_golden_bullet = false;
    golden_effect_controller::kill_cams = 0;
}

}  // namespace game
