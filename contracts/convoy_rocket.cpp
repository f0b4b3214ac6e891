/*
 * Moves a rocket straight towards a fixed point and, on arrival, spawns the blast, reports the
 * damage to the convoy and removes itself.
 */
#include "contracts/convoy_rocket.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void convoy_rocket::update() {
    engine::vec3 at = owner().position();
    engine::vec3 to = target - at;
    float left = engine::length(to);
    float step = speed * w().time().delta_time();
    // At speed 60, a 0.02 second frame covers 1.2; anything nearer counts as arrived, so it cannot
    // overshoot.
    if (left > step) {
        owner().set_position(at + to * (step / left));
        return;
    }
    if (engine::object* b = blast.get()) w().instantiate(*b, target, engine::quat::identity());
    if (engine::object* c = convoy.get()) c->send(msg::convoy_hit, damage);
    w().destroy(owner());
}

}  // namespace game
