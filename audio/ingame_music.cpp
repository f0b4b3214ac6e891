/*
 * Both entry points look the audio source up on the owner each time, so no pointer is kept. At the
 * start the source plays the clip it already holds, not clip1.
 */
#include "audio/ingame_music.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& ingame_music::message_table_of() {
    static const engine::message_table t{engine::receive<&ingame_music::change_music>(msg::change_music)};
    return t;
}

void ingame_music::start() {
    if (auto* source = owner().get<engine::audio_source>()) source->play();
    else engine::log("ingame_music on \"" + owner().name() + "\" has no audio source");
}

// Nothing checks whether the requested track is already on, so a repeated request stops and plays
// again.
void ingame_music::change_music(int i) {
    auto* source = owner().get<engine::audio_source>();
    if (!source) return;
    source->stop();
    source->set_clip(i == 1 ? clip1 : clip2);
    source->play();
    if (const auto& clip = source->clip()) engine::log_debug("ingame_music: the music changes to " + clip->name());
}

}  // namespace game
