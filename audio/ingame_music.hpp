#pragma once
// The mission's music: its source starts with the calm track on the first frame, and
// "change_music" swaps the track, 1 for the first clip and anything else for the second (the
// first damaging hit and a barrel blast send 2, the action track).

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class ingame_music : public engine::behaviour_of<ingame_music> {
public:
    static constexpr const char* type_name = "ingame_music";

    engine::clip_ptr clip1, clip2;

    void start() override;
    void change_music(int i);

    static const engine::message_table& message_table_of();
};

}  // namespace game
