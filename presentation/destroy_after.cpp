/*
 * Schedules the removal once, at start, and leaves the waiting to the world.
 */
#include "presentation/destroy_after.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void destroy_after::start() { w().destroy(owner(), delay); }

}  // namespace game
