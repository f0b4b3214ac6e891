/*
 * Moves a projectile one step per frame toward a fixed aim point and delivers its damage. Each
 * step is swept against the player's colliders before the move, and trigger contacts lead to the
 * same touch(), where touched_player_ lets only the first contact count. The shooter has to set
 * the aim point before the first frame, since start() turns the projectile toward it.
 */
#include "enemies/enemy_bullet_mover.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "mission/GameManager.hpp"
#include "mission/incoming_fire_display.hpp"
#include "mission/vocabulary.hpp"

namespace game {

// Integer halving: level 1 gives 0, raised to 2; level 7 gives 3; level 12 gives 6, cut to 5.
float enemy_bullet_mover::bullet_damage_for(int level) {
    return static_cast<float>(std::clamp(level / 2, 2, 5));
}

void enemy_bullet_mover::start() {
    if (!is_rocket) damage = bullet_damage_for(GameManager::current_level());
    if (engine::object* p = w().find_with_tag(tag::Player)) player_ = p->self();
    if (owner().position() != target) owner().look_at(target);
}

void enemy_bullet_mover::update() {
    if (target == engine::vec3{}) return;  // never aimed: stays where it is
    engine::object& me = owner();
    // Exact equality works because move_towards ends on the target itself when the step covers the
    // remaining distance. Arrival is handled on the following frame.
    if (me.position() == target) {
        arrive();
        return;
    }
    engine::vec3 next = engine::move_towards(me.position(), target, speed * w().time().delta_time());
    // The sweep must precede set_position(), as it takes the current position as the start of the
    // segment. At 60 frames a second a step is 2.5 units.
    sweep_to(next);
    me.set_position(next);
}

void enemy_bullet_mover::arrive() {
    if (is_rocket) {
        owner().send(msg::show_explosion);
        if (w().rng().range(1, 5) == 3) {
            w().send_to_tagged(tag::Player, msg::make_damage, rocket_arrival_damage);
            incoming_fire_display::hit_from(w(), shooter, muzzle);
        }
    }
    w().destroy(owner());
}

void enemy_bullet_mover::sweep_to(const engine::vec3& next) {
    if (touched_player_) return;
    engine::object* p = player_.get();
    auto* physics = w().service<engine::physics_world>();
    if (!p || !physics) return;
    for (const engine::collider* c : p->get_all<engine::collider>())
        if (physics->segment_meets(*c, owner().position(), next)) {
            touch(*p);
            return;
        }
}

void enemy_bullet_mover::on_trigger_enter(engine::collider& other) {
    if (other.object().compare_tag(tag::Player)) touch(other.object());
}

void enemy_bullet_mover::touch(engine::object& player) {
    if (touched_player_) return;
    touched_player_ = true;
    player.send(msg::make_damage, damage);
    incoming_fire_display::hit_from(w(), shooter, muzzle);
    if (!is_rocket) return;  // a bullet flies on to its aim point
    owner().send(msg::show_explosion);
    owner().send(msg::Active);
}

}  // namespace game
