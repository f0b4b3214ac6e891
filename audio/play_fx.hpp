#pragma once
// The mission's button click, on the main camera: "play_click_sound" from the mission's buttons
// and the menus' "Click" both play it once at full volume. It does not look at the sound switch
// itself; the camera's mute follower silences its source.

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class play_fx : public engine::behaviour_of<play_fx> {
public:
    static constexpr const char* type_name = "play_fx";

    engine::clip_ptr click_sound;

    void play_click_sound();
    void Click() { play_click_sound(); }

    static const engine::message_table& message_table_of();
};

}  // namespace game
