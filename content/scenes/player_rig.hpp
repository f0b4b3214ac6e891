#pragma once
// The player rig of the mission: the aim, rifle-holder and fire-button behaviours on its root,
// the view controller on its view, a rifle behaviour on every rifle model, all wired to the
// HUD's scope overlays, zoom slider, clip display and head-shot indicator.

#include "content/scenes/mission_hud.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

void equip_player(engine::world& w, engine::object& player, const mission_hud& hud, engine::handle music);

}  // namespace content
