#pragma once
// Small scenes for the rifle tests, built through the real engine: a main camera at the origin
// looking down +Z, the player with a rifle, and boxes placed on the line of fire.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "message_spy.hpp"
#include "rifle/Gun.hpp"

namespace rifle_test {

// Resets what outlives a world: the rifle's and aim's statics and the single instances.
void reset_statics(int level = 4);

class rifle_scene {
public:
    explicit rifle_scene(std::uint64_t seed = 7, int clip_size = 30, int level = 4);

    engine::world w;
    engine::input& in;
    engine::physics_world& physics;
    engine::animation_system& anims;
    engine::store_service& store;
    engine::object& camera_obj;
    engine::camera& cam;
    engine::object& player;
    message_spy& player_spy;
    engine::object& rifle;
    game::Gun& gun;

    static constexpr float dt = 1.0f / 60.0f;

    // A box with a collider and a message spy; size 2 along each axis.
    engine::object& add_box(std::string_view name, std::string_view tag, const engine::vec3& at, engine::object* parent = nullptr);
    // An object with a spy and no collider.
    engine::object& add_spy(std::string_view name, std::string_view tag, const engine::vec3& at = {});
    message_spy& spy(engine::object& o) const { return *o.get<message_spy>(); }

    void frames(int n);
    void seconds(float s) { frames(static_cast<int>(s / dt + 0.5f)); }
    // Steps until the rifle can fire, then presses the trigger; the states seen go to `states`.
    void shoot_when_ready(std::vector<int>* states = nullptr);
};

// The distinct states in order (repeats of the same state collapse).
void note_state(std::vector<int>& states, int state);

}  // namespace rifle_test
