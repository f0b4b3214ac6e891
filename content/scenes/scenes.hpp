#pragma once
// The game's two scenes and level placement, as the executable and the tests reach them.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

// Registers "main_menu" (build index 0) and "1" (build index 1), and the templates they place
// (the content templates and one template per level environment).
void register_scenes(engine::world& w);

// Places one level's environment alone at its placement, with its navigation mesh (built once
// per environment), and returns it; nullptr with a log line for a level the tables lack.
engine::object* place_level(engine::world& w, int level);

}  // namespace content
