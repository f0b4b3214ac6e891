#pragma once
// The golden bullet's three sounds: the shot, the flight and the hit. Their source leaves the
// bullet on the first frame so the sounds stay where they started.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"

namespace game {

class golden_bullet_sounds : public engine::behaviour_of<golden_bullet_sounds> {
public:
    static constexpr const char* type_name = "golden_bullet_sounds";

    engine::clip_ptr bullet_fire_sound, bullet_moving_sound, bullet_hit_sound;
    engine::ref<engine::audio_source> audio_player;  // on a child of the bullet

    static constexpr float source_life_after_hit = 0.5f;  // seconds of game time

    void start() override;

    void play_fire_sound();
    void play_moving_sound();
    void play_hit_sound();
    void set_repeating();

    static const engine::message_table& message_table_of();

private:
    void play(const engine::clip_ptr& clip);
};

}  // namespace game
