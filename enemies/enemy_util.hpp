#pragma once
// Small steps every enemy shares: losing health without overflow, creating an effect at a
// point, telling the health bar, counting a kill on the HUD, and reaching a soldier's movement
// behaviours by type and operation name (they come and go with the soldier's kind).

#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/names.hpp"

namespace engine {
class behaviour;
class object;
class world;
}  // namespace engine

namespace game::enemy_util {

// A float damage as whole health points, truncated toward zero (saturating at the int range).
int whole_damage(float damage);
// health - loss, held at the int range instead of wrapping.
int lose_health(int health, int loss);

// Creates `effect` (a template) at `at` with no rotation; an unset effect creates nothing.
void spawn_effect(engine::world& w, const engine::handle& effect, const engine::vec3& at);
// "change_health" with the new health to the soldier's health display.
void show_health(engine::world& w, const engine::handle& display, int health);
// One more soldier killed this mission, shown on the HUD.
void count_kill(engine::world& w);

// The fifth-frame test of the soldiers' checks: true on every fifth call, counting in `c`.
bool fifth_frame(int& c);
// Distance on the ground plane: the navigation mesh carries a soldier a little above or below
// the point he walks to.
float flat_distance(const engine::vec3& a, const engine::vec3& b);

// The first behaviour of that type on `o`, or nullptr.
engine::behaviour* find_behaviour(const engine::object& o, std::string_view type);
// The same, only when it is enabled on an active object.
engine::behaviour* active_behaviour(const engine::object& o, std::string_view type);
// Runs the operation `op` of that one behaviour (no argument); logs when it has none.
void call(engine::behaviour& b, engine::name_id op);

}  // namespace game::enemy_util
