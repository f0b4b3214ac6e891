#pragma once
// Engine-only operations on the world, for tests that build a scene by hand the way a scene
// load does: the objects made between begin_batch and end_batch wake together at its end.
// The game never needs these; the scene manager builds its scenes in a batch already.

#include "engine/core/world.hpp"

namespace engine {

struct world_access {
    static void begin_batch(world& w) { w.begin_batch(); }
    static void end_batch(world& w) { w.end_batch(); }
};

}  // namespace engine
