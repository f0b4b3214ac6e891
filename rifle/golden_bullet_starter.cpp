/*
 * Sends the bullet off on its first frame by messages to its own object, where the flight and the
 * sounds are handled. start detaches the barrel and flash, marks the glide as done and calls
 * launch, which also times the removal of both.
 */
#include "rifle/golden_bullet_starter.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void golden_bullet_starter::on_enable() { owner().send(msg::play_fire_sound); }

void golden_bullet_starter::start() {
    // Detached before launch sends start_moving, or both would travel with the bullet.
    if (engine::object* barrel = barrel_obj.get()) barrel->set_parent(nullptr);
    if (engine::object* flash = muzzle.get()) flash->set_parent(nullptr);
    reached = true;
    launch();
}

// A glide to `end` before the launch; the launch on the first frame leaves nothing to glide.
void golden_bullet_starter::update() {
    if (reached) return;
    engine::object* to = end_pos.get();
    if (!to) return;
    owner().set_position(engine::move_towards(owner().position(), to->position(), speed * w().time().delta_time()));
    if (engine::distance(owner().position(), to->position()) > 0) return;
    reached = true;
    launch();
}

// Barrel and flash are optional; the messages go out without them.
void golden_bullet_starter::launch() {
    if (engine::object* flash = muzzle.get()) {
        flash->set_active(true);
        w().destroy(*flash, muzzle_life);
    }
    owner().send(msg::start_moving);
    if (engine::object* barrel = barrel_obj.get()) w().destroy(*barrel, barrel_life);
    owner().send(msg::play_moving_sound);
}

}  // namespace game
