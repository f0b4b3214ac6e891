#pragma once
// A fingerprint of the world at the end of a run: two runs with the same seed must give the
// same one, so a single field of the mission line tells whether a change kept the game's
// determinism.

#include <string>

namespace engine {
class world;
}

namespace app {

// 16 hex digits over every scene object's name, tag and position (to the millimetre) and the
// states that decide a mission: soldiers' and the player's health, the rifle's state and
// rounds, the HUD's mode.
std::string world_state_hash(const engine::world& w);

}  // namespace app
