#pragma once
// Keeps its object's audio source muted exactly while the switch it follows is on: the music
// switch for a music source, the sound switch for every other. A toggle in the menu reaches
// every followed source within a frame.

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"

namespace game {

class AudioPause1 : public engine::behaviour_of<AudioPause1> {
public:
    static constexpr const char* type_name = "AudioPause1";

    bool isMusic = false;

    void awake() override;
    void start() override;
    void update() override;

private:
    bool followed_flag() const;
    void reload_and_apply();

    engine::audio_source* source_ = nullptr;
};

}  // namespace game
