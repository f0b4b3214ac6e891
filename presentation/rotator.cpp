/*
 * Adds a turn about the axis each frame, sized by frame time: 90 degrees per second over 0.1
 * seconds gives 9.
 */
#include "presentation/rotator.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void rotator::update() {
    engine::object& o = owner();
    float angle = degrees_per_second * w().time().delta_time();
    o.set_rotation(o.rotation() * engine::euler(axis * angle));
}

}  // namespace game
