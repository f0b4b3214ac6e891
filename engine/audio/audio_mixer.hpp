#pragma once
// The audio service: once a frame it mixes every playing source, one-shot and free sound into
// stereo float at 44100 Hz, as many frames as the real frame time lasted, and hands them to the
// output device. Headless, the device is silent and playback only advances, so clips still end
// on time and is_playing() reads the same as on the desktop.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_voice.hpp"
#include "engine/core/service.hpp"

namespace engine {

class world;
class audio_source;
class audio_device;

enum class audio_output { silent, system };

class audio_mixer : public service {
public:
    static constexpr int output_rate = 44100;

    // `system` opens the desktop's sound output; if that fails the mixer logs it and plays silently.
    explicit audio_mixer(world& w, audio_output output = audio_output::silent);
    ~audio_mixer() override;
    audio_mixer(const audio_mixer&) = delete;
    audio_mixer& operator=(const audio_mixer&) = delete;

    // Mixes `frames` stereo frames into `out` (overwritten) and advances every voice by them.
    // With `out` null it only advances.
    void mix(float* out, int frames);
    void advance() override;

    // Silences the output (muted game, lost focus) without touching any source's state.
    void set_output_muted(bool muted) { output_muted_ = muted; }
    bool output_muted() const { return output_muted_; }
    bool output_is_silent() const;

    // A sound not tied to any source (an impact where something was hit), played once.
    void play_one_shot(clip_ptr clip, float volume = 1);
    // The loudest gain at which any source or free sound plays the clip named `clip_name` now;
    // 0 when nothing a player could hear plays it.
    float audible_gain(std::string_view clip_name) const;
    std::size_t source_count() const { return sources_.size(); }
    std::size_t free_voice_count() const { return free_voices_.size(); }

    // Used by audio_source while it is enabled.
    void add(audio_source& s);
    void remove(audio_source& s);

private:
    int frames_due();

    world& world_;
    std::vector<audio_source*> sources_;
    std::vector<audio_voice> free_voices_;
    std::unique_ptr<audio_device> device_;
    std::vector<float> scratch_;
    double frame_remainder_ = 0;
    bool output_muted_ = false;
};

}  // namespace engine
