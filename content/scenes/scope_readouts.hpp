#pragma once
// What the scope overlay shows besides its reticle: the range to what the crosshair meets at the
// glass's lower left, and the HOLD BREATH button with its breath bar above the zoom button
// (mirrored for a left-handed player). Both belong to the overlay, so they show only while
// zoomed.

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

namespace content {

// `player` receives the hold-breath press.
void build_scope_readouts(engine::world& w, engine::object& zoom_panel, engine::handle player, bool left_handed);

}  // namespace content
