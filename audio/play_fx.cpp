/*
 * Routes the two button messages to one handler, which plays the click clip through the audio
 * source on the same object and does nothing when source or clip is missing.
 */
#include "audio/play_fx.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& play_fx::message_table_of() {
    using engine::receive;
    static const engine::message_table t{
        receive<&play_fx::play_click_sound>(msg::play_click_sound),
        receive<&play_fx::Click>(msg::Click),
    };
    return t;
}

void play_fx::play_click_sound() {
    auto* source = owner().get<engine::audio_source>();
    if (source && click_sound) source->play_one_shot(click_sound, 1);
}

}  // namespace game
