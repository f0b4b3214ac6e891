/*
 * Shared shooting helpers that keep no state of their own: the bullet count and the "already
 * reported" flag belong to the caller. A shooter checks that the mission is being played, picks an
 * aim point, and has a projectile created at its muzzle; the shot is also announced to the
 * incoming fire display under the shooter's root object.
 */
#include "enemies/enemy_fire.hpp"

#include <algorithm>
#include <string>

#include "enemies/enemy_bullet_mover.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/incoming_fire_display.hpp"
#include "mission/vocabulary.hpp"

namespace game::enemy_fire {

engine::ref<InGameGUI> find_hud(engine::world& w) {
    engine::object* hud = w.find_with_tag(tag::ingamegui);
    return hud ? hud->get<InGameGUI>() : nullptr;
}

bool playing(const engine::ref<InGameGUI>& hud) {
    const InGameGUI* gui = hud.get();
    return !gui || gui->Mode == InGameGUI::mode_playing;
}

// Both random numbers are drawn before the fifth-bullet test, so each call uses up the same draws.
// The offset goes straight onto world x and y, whichever way the camera faces: camera (0, 2, 0)
// with a = 1 and b = -0.5 gives (1, 1.5, 0).
engine::vec3 soldier_aim(engine::random& rng, const engine::vec3& camera, const engine::vec3& player, int bullet_count) {
    float a = static_cast<float>(rng.range(-2, 2));
    float b = rng.range(-1.5f, 0.5f);
    if (bullet_count % 5 == 0) return player;
    return camera + engine::vec3{a, b, 0};
}

// At 20 m the product is 0.54 and the scale stays 1; at 100 m it is 2.7.
float flash_scale(float distance) {
    constexpr float growth = 0.027f;  // a metre of flash for every 37 m: about five pixels unzoomed
    return std::max(1.0f, distance * growth);
}

engine::object* shoot(engine::world& w, const engine::handle& projectile, const engine::handle& muzzle,
                      const engine::vec3& aim, const engine::handle& flash) {
    const engine::object* from = muzzle.get();
    const engine::object* original = projectile.get();
    if (!from || !original) return nullptr;
    engine::object& shot = w.instantiate(*original, from->position(), engine::quat::identity());
    // The muzzle sits somewhere below the soldier, so the climb to the topmost parent makes the
    // shooter the whole soldier.
    const engine::object* top = from;
    while (top->parent()) top = top->parent();
    engine::handle shooter = top->self();
    if (auto* mover = shot.get<enemy_bullet_mover>()) {
        mover->target = aim;
        mover->shooter = shooter;
        mover->muzzle = from->position();
    }
    incoming_fire_display::fired_from(w, shooter, from->position());
    if (const engine::object* look = flash.get()) {
        engine::vec3 toward = aim - from->position();
        engine::object& burst = w.instantiate(*look, from->position(), engine::look_rotation(toward));
        burst.set_local_scale(engine::vec3::one() * flash_scale(engine::length(toward)));
    }
    return &shot;
}

void report_missing(engine::object& shooter, std::string_view type, const engine::handle& muzzle, bool& reported) {
    if (reported) return;
    reported = true;
    // With both missing, the muzzle point is the one named.
    std::string what = muzzle.get() ? "bullet template" : "muzzle point";
    engine::log(std::string(type) + " on \"" + shooter.root().name() + "\": no " + what + "; it holds its fire");
}

}  // namespace game::enemy_fire
