/*
 * Each update measures along the crosshair's ray, turns the distance into text and hands the label
 * that text only when it has changed.
 */
#include "rifle/scope_range.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "rifle/Gun.hpp"
#include "rifle/rifle_util.hpp"

namespace game {

std::string scope_range::shown(float metres) {
    if (metres < 0) return nothing;
    return std::to_string(static_cast<long>(std::lround(metres))) + " m";
}

float scope_range::measure(engine::world& w) {
    rifle_physics::shot_hit hit;
    engine::camera* cam = engine::camera::main();
    // Having no main camera gives the same -1 as a ray that meets nothing, so shown turns both
    // into dashes.
    if (!cam || !Gun::crosshair_hit(w, rifle_util::screen_centre(w), hit)) return -1;
    return engine::distance(cam->owner().position(), hit.point);
}

void scope_range::update() {
    engine::text* label = readout.get();
    if (!label) return;
    std::string now = shown(measure(w()));
    if (label->get() != now) label->set(now);
}

}  // namespace game
