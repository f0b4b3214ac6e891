#pragma once
// A sound player on an object: one main clip (play, stop, loop, time) and any number of
// one-shots layered over it, all following the source's volume, pitch and mute. Mixing is 2D.
// Playback runs in real time (a paused game keeps sounding); the game slows a sound by its
// pitch. A muted source keeps playing silently, so unmuting resumes where it would be.

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_voice.hpp"
#include "engine/core/behaviour.hpp"

namespace engine {

class audio_mixer;

class audio_source : public behaviour_of<audio_source> {
public:
    static constexpr const char* type_name = "audio_source";

    audio_source() = default;
    explicit audio_source(clip_ptr clip) : clip_(std::move(clip)) {}
    // A copy keeps the settings and the clip; it is not playing and belongs to no mixer.
    audio_source(const audio_source& o);
    ~audio_source() override;

    // Settings, read by the mixer every pass.
    float volume = 1;      // 0 to 1
    float pitch = 1;       // playback speed; 0 holds still
    bool loop = false;     // the main clip starts over at its end
    bool mute = false;     // silent, but playback goes on
    bool play_on_awake = false;  // start the main clip when the source is enabled

    const clip_ptr& clip() const { return clip_; }
    // Changing the clip stops the main clip.
    void set_clip(clip_ptr c);
    float clip_length() const { return clip_ ? clip_->length() : 0.0f; }

    // Starts the main clip from its beginning (restarting it if it plays).
    void play();
    // Plays `c` once over whatever plays, at `volume_scale` times the source's volume.
    void play_one_shot(clip_ptr c, float volume_scale = 1);
    // Stops the main clip and every one-shot.
    void stop();
    // True while the main clip or any one-shot plays.
    bool is_playing() const;
    // The loudest gain at which a voice of the clip named `clip_name` plays now (0 when none
    // plays it, or the source is muted), so a silent run can still tell what a player would hear.
    float audible_gain(std::string_view clip_name) const;
    // Position of the main clip in seconds.
    float time() const;
    void set_time(float seconds);

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // The mixer's pass over this source (`out` null: advance only).
    void render(float* out, int frames, int output_rate);
    void detach_from_mixer() { mixer_ = nullptr; }

private:
    bool ready_to_play(const char* what);
    bool join_mixer();

    clip_ptr clip_;
    audio_voice main_;
    std::vector<audio_voice> one_shots_;
    audio_mixer* mixer_ = nullptr;  // set while enabled on a live object
};

}  // namespace engine
