#pragma once
// An ejected cartridge case: it bounces with one of its impact sounds, slowed with the game.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ShellDrop : public engine::behaviour_of<ShellDrop> {
public:
    static constexpr const char* type_name = "ShellDrop";

    engine::ref<engine::audio_source> audiosource;  // the case's own, when it has sounds
    engine::handle ParticleHit;                     // spawned where the case lands
    std::vector<engine::clip_ptr> Sounds;

    static constexpr float particle_life = 3;

    void awake() override;
    void update() override;
    void on_collision_enter(const engine::collision& c) override;
};

}  // namespace game
