#include "engine/audio/audio_voice.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Output frames until a voice at `position` moving `step` per frame passes `length`.
int frames_until_end(double position, double step, double length, int limit) {
    int n = static_cast<int>(std::clamp(std::ceil((length - position) / step), 1.0, static_cast<double>(limit)));
    // Rounding may put the last frame on the end itself; that frame belongs to the next pass.
    while (n > 1 && position + (n - 1) * step >= length) --n;
    return n;
}

// The sample after `i`: the clip's first when it loops, otherwise the last one held.
std::size_t next_index(std::size_t i, std::size_t frames, bool loop) {
    if (i + 1 < frames) return i + 1;
    return loop ? 0 : i;
}

template <int Channels>
void mix_span(const audio_clip& c, double position, double step, float gain, bool loop, float* out, int n) {
    const float* s = c.samples().data();
    const std::size_t frames = c.frames();
    for (int k = 0; k < n; ++k) {
        const double p = position + k * step;
        const auto i = static_cast<std::size_t>(p);
        const std::size_t j = next_index(i, frames, loop);
        const float t = static_cast<float>(p - static_cast<double>(i));
        if constexpr (Channels == 1) {
            const float v = (s[i] + (s[j] - s[i]) * t) * gain;
            out[2 * k] += v;
            out[2 * k + 1] += v;
        } else {
            const float l = s[2 * i] + (s[2 * j] - s[2 * i]) * t;
            const float r = s[2 * i + 1] + (s[2 * j + 1] - s[2 * i + 1]) * t;
            out[2 * k] += l * gain;
            out[2 * k + 1] += r * gain;
        }
    }
}

}  // namespace

double voice_step(const audio_clip& clip, float pitch, int output_rate) {
    if (!(pitch > 0)) return 0;  // also catches NaN
    return static_cast<double>(pitch) * clip.sample_rate() / output_rate;
}

bool render_voice(audio_voice& v, double step, float gain, bool loop, float* out, int frames) {
    if (!v.playing || !v.clip) return v.playing = false;
    const audio_clip& c = *v.clip;
    const auto length = static_cast<double>(c.frames());
    if (length == 0) return v.playing = false;
    if (step <= 0) return true;  // pitch 0: paused in place, still playing
    int done = 0;
    while (done < frames) {
        if (v.position >= length) {
            if (!loop) return v.playing = false;
            v.position = std::fmod(v.position, length);
        }
        const int n = frames_until_end(v.position, step, length, frames - done);
        if (out && gain != 0) {
            if (c.channels() == 1) mix_span<1>(c, v.position, step, gain, loop, out + 2 * done, n);
            else mix_span<2>(c, v.position, step, gain, loop, out + 2 * done, n);
        }
        v.position += n * step;
        done += n;
    }
    if (v.position >= length && !loop) v.playing = false;
    return v.playing;
}

}  // namespace engine
