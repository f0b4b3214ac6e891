/*
 * Turns each frame's real time into a number of output frames and renders that many from the
 * registered sources and its own free voices. The result goes to the device, or only playback
 * positions move when the device is silent. Sources register themselves and must be removed before
 * they die, since the list holds plain pointers.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

audio_mixer::audio_mixer(world& w, audio_output output) : world_(w) {
    if (output == audio_output::system) device_ = open_system_audio_device(output_rate);
    // Covers both a request for silence and a failed open, so device_ is never null afterwards.
    if (!device_) device_ = make_silent_audio_device();
}

audio_mixer::~audio_mixer() {
    // Sources call remove when they are disabled or destroyed, so those still registered must
    // first learn that the mixer is gone.
    for (audio_source* s : sources_) s->detach_from_mixer();
}

bool audio_mixer::output_is_silent() const { return device_->silent(); }

void audio_mixer::add(audio_source& s) {
    // A source listed twice would be rendered twice per mix and run through its clip too fast.
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

float audio_mixer::audible_gain(std::string_view clip_name) const {
    float loudest = 0;
    for (const audio_source* s : sources_) loudest = std::max(loudest, s->audible_gain(clip_name));
    for (const auto& v : free_voices_)
        if (v.playing && v.clip && v.clip->name() == clip_name) loudest = std::max(loudest, v.volume);
    return output_muted_ ? 0.0f : loudest;
}

void audio_mixer::remove(audio_source& s) { std::erase(sources_, &s); }

void audio_mixer::play_one_shot(clip_ptr clip, float volume) {
    // Refusing null here is what lets mix dereference each free voice's clip unchecked.
    if (!clip || clip->empty()) return;
    free_voices_.push_back({std::move(clip), 0, std::max(0.0f, volume), true});
}

void audio_mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    if (output_muted_) {
        if (out) std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
        out = nullptr;  // advance only: nothing can be heard
    } else if (out) {
        std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    }
    // Voices are rendered one after another into the same buffer, which is why it is zeroed first.
    for (audio_source* s : sources_) s->render(out, frames, output_rate);
    for (auto& v : free_voices_) render_voice(v, voice_step(*v.clip, 1, output_rate), v.volume, false, out, frames);
    std::erase_if(free_voices_, [](const audio_voice& v) { return !v.playing; });
}

// Output frames of this frame's real time; the fraction left over is carried to the next.
int audio_mixer::frames_due() {
    // At 144 frames a second, 306.25 output frames are due: three calls give 306 and the fourth
    // 307, so sound does not drift from game time.
    double exact = world_.time().unscaled_delta_time() * static_cast<double>(output_rate) + frame_remainder_;
    double whole = std::floor(exact);
    frame_remainder_ = exact - whole;
    return static_cast<int>(whole);
}

void audio_mixer::advance() {
    const int frames = frames_due();
    if (frames <= 0) return;
    if (device_->silent()) {
        mix(nullptr, frames);
        return;
    }
    scratch_.resize(2 * static_cast<std::size_t>(frames));
    mix(scratch_.data(), frames);
    device_->submit(scratch_.data(), frames);
}

}  // namespace engine
