#pragma once
// Shade baked into the ground where the scenery stands on it: two thin, darker bands of the
// ground's own colour and pattern around each building, wall, tank or container, so shapes sit
// on the ground instead of floating over it. Drawn only: no collider, no navigation.

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

struct environment_data;

void add_ground_shade(engine::world& w, engine::object& parent, const environment_data& env);

}  // namespace content
