#pragma once
// One sound being played: a clip, where in it playback is, and its own volume. A source has a
// main voice and any number of one-shot voices; the mixer renders them all the same way.

#include "engine/audio/audio_clip.hpp"

namespace engine {

struct audio_voice {
    clip_ptr clip;
    double position = 0;  // in clip frames; fractional because pitch resamples
    float volume = 1;
    bool playing = false;
};

// Adds `frames` stereo output frames of the voice into `out` (left, right interleaved), reading
// the clip `step` clip frames per output frame with linear interpolation; with `out` null it
// only advances. A looping voice wraps; any other voice stops at the clip's end. Returns
// whether the voice is still playing.
bool render_voice(audio_voice& v, double step, float gain, bool loop, float* out, int frames);

// Clip frames per output frame for a clip played at `pitch` (negative pitch holds still).
double voice_step(const audio_clip& clip, float pitch, int output_rate);

}  // namespace engine
