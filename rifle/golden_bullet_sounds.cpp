/*
 * Plays the golden bullet's clips through one audio source, each in answer to a message. The
 * source is detached on the first frame, so destroying the bullet afterwards does not take it
 * along; the hit sound then sets the timer that removes it.
 */
#include "rifle/golden_bullet_sounds.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/bullet_manager.hpp"

namespace game {

void golden_bullet_sounds::start() {
    if (engine::audio_source* source = audio_player.get()) source->owner().set_parent(nullptr);
}

// Does nothing when the source or clip is missing, or while bullet_manager has sound switched off.
void golden_bullet_sounds::play(const engine::clip_ptr& clip) {
    engine::audio_source* source = audio_player.get();
    if (source && clip && bullet_manager::Instance().is_sound_on) source->play_one_shot(clip, 1);
}

void golden_bullet_sounds::play_fire_sound() { play(bullet_fire_sound); }
void golden_bullet_sounds::play_moving_sound() { play(bullet_moving_sound); }

void golden_bullet_sounds::play_hit_sound() {
    engine::audio_source* source = audio_player.get();
    if (!source) return;
    // Silenced before the hit clip starts, since stopping later would cut that clip off too.
    source->stop();
    source->set_clip(nullptr);
    source->loop = false;
    play(bullet_hit_sound);
    w().destroy(source->owner(), source_life_after_hit);
}

void golden_bullet_sounds::set_repeating() {
    if (engine::audio_source* source = audio_player.get()) source->loop = true;
}

const engine::message_table& golden_bullet_sounds::message_table_of() {
    using c = golden_bullet_sounds;
    static const engine::message_table t{
        engine::receive<&c::play_fire_sound>(msg::play_fire_sound),
        engine::receive<&c::play_moving_sound>(msg::play_moving_sound),
        engine::receive<&c::play_hit_sound>(msg::play_hit_sound),
        engine::receive<&c::set_repeating>(msg::set_repeating),
    };
    return t;
}

}  // namespace game
