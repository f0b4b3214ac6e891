/*
 * Keeps the playback state of one object's sounds and renders it on the mixer's pass. Enabling
 * joins the world's mixer; disabling stops every voice and leaves it. Starting a sound only sets
 * up a voice, and render_voice later moves it along and clears its playing flag at the end. A
 * non-null mixer_ means this source is registered there, so it must be cleared whenever that ends.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

audio_source::audio_source(const audio_source& o)
    : behaviour_of<audio_source>(o),
      volume(o.volume),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      play_on_awake(o.play_on_awake),
      clip_(o.clip_) {}

audio_source::~audio_source() {
    // The mixer lists sources by raw pointer, so this one must be withdrawn before its memory
    // goes. After on_disable or detach_from_mixer the pointer is null and nothing is left to undo.
    if (mixer_) mixer_->remove(*this);
}

void audio_source::on_enable() {
    if (join_mixer() && play_on_awake) play();
}

bool audio_source::join_mixer() {
    if (mixer_) return true;
    mixer_ = w().service<audio_mixer>();
    if (!mixer_) {
        log("audio source on \"" + owner().name() + "\" has no audio mixer to play through");
        return false;
    }
    mixer_->add(*this);
    return true;
}

void audio_source::on_disable() {
    stop();
    if (mixer_) mixer_->remove(*this);
    mixer_ = nullptr;
}

// Running on_disable a second time does no harm: the voices are already stopped and mixer_ is
// null.
void audio_source::on_destroy() { on_disable(); }

bool audio_source::ready_to_play(const char* what) {
    if (mixer_) return true;
    // A copy of a template wakes its parent first, so a behaviour on the parent may play
    // through a child's source that is live but not yet woken.
    if (is_active_and_enabled() && join_mixer()) return true;
    if (has_owner()) log(std::string(what) + " on \"" + owner().name() + "\" skipped: the audio source is not active");
    return false;
}

void audio_source::set_clip(clip_ptr c) {
    main_ = {};
    clip_ = std::move(c);
}

void audio_source::play() {
    if (!clip_ || !ready_to_play("play")) return;
    // The voice starts at frame 0 with volume 1. The source's own volume is applied in render, so
    // changing it affects a sound already playing.
    main_ = {clip_, 0, 1, true};
}

void audio_source::play_one_shot(clip_ptr c, float volume_scale) {
    if (!c || !ready_to_play("play_one_shot")) return;
    if (c->empty()) return;  // nothing to hear, and it must not count as playing
    one_shots_.push_back({std::move(c), 0, std::max(0.0f, volume_scale), true});
}

void audio_source::stop() {
    main_.playing = false;
    main_.position = 0;
    one_shots_.clear();
}

bool audio_source::is_playing() const { return main_.playing || !one_shots_.empty(); }

float audio_source::audible_gain(std::string_view clip_name) const {
    if (mute) return 0;
    float loudest = 0;
    auto take = [&](const audio_voice& v, float gain) {
        if (v.playing && v.clip && v.clip->name() == clip_name) loudest = std::max(loudest, gain);
    };
    // Only the source's volume is capped at 1; a one-shot's scale is not, so volume 0.5 with scale
    // 2 gives a gain of 1.
    const float gain = std::clamp(volume, 0.0f, 1.0f);
    take(main_, gain);
    for (const auto& v : one_shots_) take(v, gain * v.volume);
    return loudest;
}

float audio_source::time() const {
    if (!main_.clip) return 0;
    return static_cast<float>(main_.position / main_.clip->sample_rate());
}

// Seconds become clip frames held within the clip: 2 seconds at 44100 Hz is frame 88200, or the
// end if the clip is shorter. Without a main voice this makes a stopped one, so time() reports the
// new place, but play() still starts from 0.
void audio_source::set_time(float seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    double frame = std::clamp(static_cast<double>(seconds) * clip_->sample_rate(), 0.0,
                              static_cast<double>(clip_->frames()));
    if (!main_.clip) main_ = {clip_, 0, 1, false};
    main_.position = frame;
}

void audio_source::render(float* out, int frames, int output_rate) {
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (main_.playing) render_voice(main_, voice_step(*main_.clip, pitch, output_rate), gain, loop, out, frames);
    for (auto& v : one_shots_)
        render_voice(v, voice_step(*v.clip, pitch, output_rate), gain * v.volume, false, out, frames);
    // Ended one-shots must go, since is_playing counts any entry left in the list as a sound still
    // playing.
    std::erase_if(one_shots_, [](const audio_voice& v) { return !v.playing; });
}

}  // namespace engine
