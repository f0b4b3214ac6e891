/*
 * Plays a random impact sound and spawns a short-lived effect at each new contact, with the
 * sound's pitch tied to the time scale.
 */
#include "rifle/ShellDrop.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void ShellDrop::awake() {
    if (auto* own = owner().get<engine::audio_source>(); own && !Sounds.empty()) audiosource = own;
}

void ShellDrop::update() {
    if (engine::audio_source* source = audiosource.get()) source->pitch = w().time().time_scale();
}

void ShellDrop::on_collision_enter(const engine::collision&) {
    engine::audio_source* source = audiosource.get();
    // An empty list is ruled out first, as drawing from it would give no valid index.
    if (source && !Sounds.empty()) {
        int pick = w().rng().range(0, static_cast<int>(Sounds.size()));
        if (const engine::clip_ptr& clip = Sounds[static_cast<std::size_t>(pick)]) source->play_one_shot(clip);
    }
    if (engine::object* effect = ParticleHit.get()) {
        engine::object& hit = w().instantiate(*effect, owner().position(), owner().rotation());
        w().destroy(hit, particle_life);
    }
}

}  // namespace game
