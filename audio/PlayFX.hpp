#pragma once
// The interface and event sounds of a scene, on its main camera: other objects ask for one by a
// named message to the main camera, and it plays once on the camera's own audio source. Every
// one is silent while sound is muted.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class PlayFX : public engine::behaviour_of<PlayFX> {
public:
    static constexpr const char* type_name = "PlayFX";
    static constexpr float click_volume = 0.3f;

    engine::clip_ptr click;
    engine::clip_ptr air_strike_sound;
    engine::clip_ptr request_air_strike;
    engine::clip_ptr open_fire;
    engine::clip_ptr mission_accomplish;
    engine::clip_ptr under_heavy_fire;
    std::vector<engine::clip_ptr> player_killed;  // takes, one chosen at random
    engine::clip_ptr play_sound;

    void Click() { play(click, click_volume); }
    void play_btn_pressed() { play(play_sound, click_volume); }
    void play_air_strike_sound() { play(air_strike_sound, 1); }
    void play_request_air_strike() { play(request_air_strike, 1); }
    void play_open_fire_sound() { play(open_fire, 1); }
    void play_mission_accomplish_sound() { play(mission_accomplish, 1); }
    void play_under_heavy_fire() { play(under_heavy_fire, 1); }
    void play_player_killed_sound();

    static const engine::message_table& message_table_of();

private:
    void play(const engine::clip_ptr& clip, float volume);
};

}  // namespace game
