/*
 * Once the "Enemy" count and the timer both allow it, an update makes one copy 20 above a random
 * point around the owner and restarts the timer.
 */
#include "enemies/Spawner.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void Spawner::start() {
    // The marker is only seen in the editor: hide its renderer in play.
    if (auto* renderer = owner().get<engine::mesh_renderer>()) renderer->set_enabled(false);
}

void Spawner::update() {
    const engine::object* original = ObjectSpawn.get();
    if (!original) return;
    auto enemies = static_cast<float>(w().find_all_with_tag(tag::Enemy).size());
    float now = w().time().time();
    // With timeSpawnTemp at 0 and TimeSpawn at 20, the first copy waits until time 20. A full
    // count leaves the timer alone, so an overdue copy comes once the count drops.
    if (enemies >= ObjectCount || now < timeSpawnTemp + TimeSpawn) return;
    auto& rng = w().rng();
    float a = static_cast<float>(rng.range(-Radiun, Radiun));
    float b = static_cast<float>(rng.range(-Radiun, Radiun));
    engine::object& made = w().instantiate(*original, owner().position() + engine::vec3{a, 20, b}, engine::quat::identity());
    if (engine::object* p = parent.get()) made.set_parent(p);
    float s = static_cast<float>(rng.range(5, 20));
    made.set_local_scale({s, s, s});
    timeSpawnTemp = now;
}

}  // namespace game
