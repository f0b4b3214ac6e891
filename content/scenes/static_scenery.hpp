#pragma once
// The environment's unmoving scenery drawn as a few merged meshes with their shade baked in
// (darker where walls meet the ground, under overhangs, in doorways and between close shapes,
// and on the ground around what stands on it). The shapes keep their colliders, tags and
// materials (a shot's dust still takes its colour), their own drawing switched off.

#include <string>

namespace engine {
class object;
class world;
}  // namespace engine

namespace content {

// Merges the shapes under the environment template's geometry group, lit by the geometry and
// the ground slabs, into a group of its own under `root`; once (a merged template is left as it is).
void bake_static_scenery(engine::world& w, engine::object& root, const std::string& environment);

}  // namespace content
