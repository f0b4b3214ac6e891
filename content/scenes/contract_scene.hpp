#pragma once
// What a contract adds to the mission scene: its objective on the "ingamegui" object (the
// contract_manager), the clock on the HUD, the notes of the fail panel, and the named target.
// A contract is played in the campaign's own mission scene, built from the scene folder's
// content with the contract's level in the place of the campaign level whose rules it plays by.

#include <string>
#include <vector>

#include "content/content_check.hpp"
#include "content/scenes/mission_hud.hpp"
#include "engine/core/world.hpp"

namespace game {
class game_starter;
}

namespace content {

// The content the mission scene plays. For a contract (GameManager::contract_no) it is a copy
// of the scene folder's content whose entry for the contract's rules level is the contract's
// level, and GameManager::level_no is set to that rules level; otherwise the scene folder's.
const content_set& played_content();

// Why the contract being chosen cannot be played, each fault naming its file; empty when it can.
std::vector<std::string> contract_failures();

// Adds the contract's objective to the built mission scene (nothing for a campaign level).
void add_contract(engine::world& w, const content_set& c, const mission_hud& hud, game::game_starter& starter);

}  // namespace content
