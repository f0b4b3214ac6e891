/*
 * Ties named messages to sounds and sends them all through play(), which checks the mute switch,
 * finds the audio source on the owner and passes the clip's name on for the subtitle. The killed
 * sound first picks one of its takes, then follows the same path.
 */
#include "audio/PlayFX.hpp"

#include "audio/GameManager1.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& PlayFX::message_table_of() {
    using engine::receive;
    static const engine::message_table t{
        receive<&PlayFX::Click>(msg::Click),
        receive<&PlayFX::play_btn_pressed>(msg::play_btn_pressed),
        receive<&PlayFX::play_air_strike_sound>(msg::play_air_strike_sound),
        receive<&PlayFX::play_request_air_strike>(msg::play_request_air_strike),
        receive<&PlayFX::play_open_fire_sound>(msg::play_open_fire_sound),
        receive<&PlayFX::play_mission_accomplish_sound>(msg::play_mission_accomplish_sound),
        receive<&PlayFX::play_under_heavy_fire>(msg::play_under_heavy_fire),
        receive<&PlayFX::play_player_killed_sound>(msg::play_player_killed_sound),
    };
    return t;
}

void PlayFX::play_player_killed_sound() {
    // Tested before the mute switch, so a missing setup is logged even while sound is off.
    if (player_killed.empty()) {
        engine::log("PlayFX on \"" + owner().name() + "\" has no player_killed takes");
        return;
    }
    if (GameManager1::isSoundMute) return;  // no draw either, so muting keeps the run's draws the same
    // The upper bound is exclusive: three takes give an index of 0, 1 or 2.
    auto take = static_cast<std::size_t>(w().rng().range(0, static_cast<int>(player_killed.size())));
    play(player_killed[take], 1);
}

void PlayFX::play(const engine::clip_ptr& clip, float volume) {
    if (GameManager1::isSoundMute) return;
    auto* source = owner().get<engine::audio_source>();
    // Returning here also skips the subtitle, so no words appear for a sound that never started.
    if (!source || !clip) return;
    source->play_one_shot(clip, volume);
    // The radio's subtitle shows the words of a voice clip; other sounds have none.
    w().send_to_tagged(tag::subtitle, msg::show_subtitle, clip->name(), true);
}

}  // namespace game
