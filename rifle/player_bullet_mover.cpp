/*
 * Flies a bullet in a straight line to a fixed target and damages the first enemy it reports. Each
 * update looks along the coming step with a ray before moving, while on_trigger_enter() catches
 * contacts the physics step finds. Both lead to hit(), and spent_ makes sure that only one of them
 * counts.
 */
#include "rifle/player_bullet_mover.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

// The target must be set before the first frame, and one at the world origin counts as not set.
// Two seconds at 200 units a second limit the flight to about 400 units.
void player_bullet_mover::start() {
    // Never aimed: nothing to fly to.
    if (target == engine::vec3{}) w().destroy(owner());
    else w().destroy(owner(), life_seconds);
}

void player_bullet_mover::update() {
    if (spent_) return;
    engine::object& me = owner();
    const engine::vec3 next = engine::move_towards(me.position(), target, speed * w().time().delta_time());
    if (engine::object* enemy = enemy_on_the_way(next)) {
        hit(*enemy);
        return;
    }
    me.set_position(next);
    // The exact comparison relies on move_towards() returning the target itself on the last step.
    if (next == target) {
        spent_ = true;
        w().destroy(me);
    }
}

// Colliders without the tag are passed over, so scenery does not stop the bullet.
engine::object* player_bullet_mover::enemy_on_the_way(const engine::vec3& next) {
    auto* physics = w().service<engine::physics_world>();
    const engine::vec3 from = owner().position();
    const float length = engine::distance(from, next);
    // A frame without movement, as when time is frozen, has no direction, and dividing by its
    // length would be a division by zero.
    if (!physics || !(length > 0)) return nullptr;
    // A little past the step: what the bullet's own ball would touch on arriving.
    for (const engine::raycast_hit& h : physics->raycast_all(from, (next - from) / length, length + contact_margin))
        if (engine::object* o = h.object.get(); o && o->compare_tag(tag::Enemy)) return o;
    return nullptr;
}

void player_bullet_mover::on_trigger_enter(engine::collider& other) {
    if (other.object().compare_tag(tag::Enemy)) hit(other.object());
}

void player_bullet_mover::hit(engine::object& enemy) {
    if (spent_) return;
    spent_ = true;
    enemy.send(msg::damage, damage);
    w().destroy(owner());
}

}  // namespace game
