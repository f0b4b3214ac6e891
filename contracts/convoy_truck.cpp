/*
 * Takes a truck along its route, one navigation destination at a time. The convoy's clock starts
 * it through set_off, and update then advances next_point as each point is reached.
 */
#include "contracts/convoy_truck.hpp"

#include "enemies/enemy_util.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"

namespace game {

void convoy_truck::set_off(float played) {
    // Called again on later frames, so driving_ makes the start happen once. The empty-route check
    // protects the indexing here and in update.
    if (driving_ || left || played < start_after || route.empty()) return;
    if (!agent_) agent_ = owner().get<engine::nav_agent>();
    engine::nav_agent* a = agent_.get();
    if (!a) return;
    driving_ = true;
    a->speed = speed;
    a->resume();
    a->set_destination(route[static_cast<std::size_t>(next_point)]);
}

void convoy_truck::update() {
    if (!driving_ || left) return;
    const engine::vec3& goal = route[static_cast<std::size_t>(next_point)];
    if (enemy_util::flat_distance(owner().position(), goal) > point_reach) return;
    // With three points the index runs 0, 1, 2; reaching 3 means the last point is behind it.
    if (++next_point >= static_cast<int>(route.size())) {
        left = true;
        owner().set_active(false);  // out of the level
        return;
    }
    if (engine::nav_agent* a = agent_.get()) a->set_destination(route[static_cast<std::size_t>(next_point)]);
}

}  // namespace game
