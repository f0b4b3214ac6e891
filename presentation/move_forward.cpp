/*
 * Scales each move by the frame's time: speed 150 over 0.02 seconds gives a factor of 3.
 */
#include "presentation/move_forward.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void move_forward::update() {
    engine::object& o = owner();
    o.translate(o.forward() * (speed * w().time().delta_time()));
}

}  // namespace game
