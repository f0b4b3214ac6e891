#pragma once
// What every enemy shooter shares: whether the mission is being played, the soldiers' aiming
// rule, and the shot itself (a projectile from the muzzle to an aim point).

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class object;
class random;
class world;
}  // namespace engine

namespace game {
class InGameGUI;
}

namespace game::enemy_fire {

// The HUD ("ingamegui"), whose Mode says whether the mission is being played.
engine::ref<InGameGUI> find_hud(engine::world& w);
// Mode 0; a scene without a HUD counts as played, so its enemies still fight.
bool playing(const engine::ref<InGameGUI>& hud);

// A soldier's aim: near the camera, a whole unit or two to the side and a little low or high,
// except that every fifth bullet (`bullet_count` after counting it) goes at the player.
engine::vec3 soldier_aim(engine::random& rng, const engine::vec3& camera, const engine::vec3& player, int bullet_count);

// A copy of `projectile` at the muzzle with no rotation, flying to `aim`; nullptr when the
// template or the muzzle point is missing. With a `flash` template, a flash at the muzzle
// turned toward the aim and grown with the distance to it, so the player sees who fires at
// him without the scope.
engine::object* shoot(engine::world& w, const engine::handle& projectile, const engine::handle& muzzle,
                      const engine::vec3& aim, const engine::handle& flash = {});

// How much larger than its model a muzzle flash is drawn `distance` metres from the eye: a few
// pixels in the plain view at the far end of the range, never smaller than the model.
float flash_scale(float distance);

// One log line per shooter for a missing template or muzzle point: "<shooter> on "<object>":
// no muzzle point; it holds its fire".
void report_missing(engine::object& shooter, std::string_view type, const engine::handle& muzzle, bool& reported);

}  // namespace game::enemy_fire
