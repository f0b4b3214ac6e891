#pragma once
// An older mute follower kept for the scenes that still carry it: it declares the same switch
// as AudioPause1 and does nothing with it.

#include "engine/core/behaviour.hpp"

namespace game {

class AudioPause : public engine::behaviour_of<AudioPause> {
public:
    static constexpr const char* type_name = "AudioPause";

    bool isMusic = false;
};

}  // namespace game
