/*
 * Keeps the hit points that apply_damage lowers, and replaces the object with its effect once they
 * run out.
 */
#include "rifle/DamageManager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "rifle/rifle_util.hpp"

namespace game {

void DamageManager::start() {
    if (engine::object* p = w().find("parent")) parent = p->self();
}

bool DamageManager::ApplyDamage(int damage) {
    rifle_util::play_one_of(w().rng(), owner().get<engine::audio_source>(), HitSound);
    HP -= damage;
    // HP is whole, so 0 already destroys: 20 less 20 goes, 21 less 20 stays with 1.
    if (HP >= 1) return false;
    if (const engine::object* effect = Effect.get()) {
        engine::object& made = w().instantiate(*effect, owner().position(), owner().rotation());
        if (engine::object* p = parent.get()) made.set_parent(p);
    }
    w().destroy(owner());
    return true;
}

}  // namespace game
