#pragma once
// Building blocks for the generated sounds: a sample buffer, oscillators, noise from the
// engine's seeded generator, envelopes and simple filters. Every sound starts from a fixed
// seed, so each build writes the same files.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/random/random.hpp"

namespace sniper::assets {

constexpr int sample_rate = 44100;
constexpr float pi = 3.14159265358979f;

// Mono or stereo float samples; `wrap` makes writes past the end land at the start, so a
// buffer meant to loop has no seam.
struct sound {
    int channels = 1;
    bool wrap = false;
    std::vector<float> samples;

    static sound mono(float seconds);
    static sound stereo_loop(float seconds);
    std::size_t frames() const { return samples.size() / channels; }
    float seconds() const { return static_cast<float>(frames()) / sample_rate; }
    // Adds v at frame i on every channel, scaled per channel by (left, right).
    void add(std::size_t i, float v, float left = 1, float right = 1);
    engine::clip_ptr to_clip(const std::string& name) const;
};

// Adds f(t) for t running over `length` seconds from `start`; f is called in time order.
template <class F>
void add_over(sound& s, float start, float length, F f, float left = 1, float right = 1) {
    const auto first = static_cast<std::size_t>(std::lround(start * sample_rate));
    const auto count = static_cast<std::size_t>(length * sample_rate);
    for (std::size_t k = 0; k < count; ++k) s.add(first + k, f(static_cast<float>(k) / sample_rate), left, right);
}

// A generator seeded from the sound's name: each sound is the same whatever is made before it.
engine::random seeded(const std::string& name);

float sine(float phase_cycles);
float saw(float phase_cycles);
float square(float phase_cycles);
float note_hz(int midi_note);

// Exponential decay from 1 with `time_constant` seconds; a linear attack of `attack` seconds.
float decay_env(float t, float attack, float time_constant);

struct one_pole {
    float a = 0, state = 0;
    static one_pole low_pass(float cutoff_hz);
    float low(float x) { return state += a * (x - state); }
    float high(float x) { return x - low(x); }
};

// Filters in place; for loops the filter runs twice around so the end flows into the start.
void low_pass(sound& s, float cutoff_hz);
void high_pass(sound& s, float cutoff_hz);
// Scales so the loudest sample is `peak`.
void normalise(sound& s, float peak);
// Soft saturation (a worn radio or speaker).
void drive(sound& s, float amount);
// Short fades at both ends so a one-shot never starts or stops with a click.
void fade_edges(sound& s, float seconds);
// The last touch of a one-shot: normalised to `peak`, edges faded over `fade` seconds.
sound finished(sound s, float peak, float fade);
// Adds a layer (made with its own filtering) into `s`, sample by sample.
void mix_in(sound& s, const sound& layer);

// A burst of white noise of `length` seconds at `start`, shaped by a decay envelope.
void add_noise_burst(sound& s, engine::random& rng, float start, float length, float attack,
                     float time_constant, float gain);
// A sine sweeping exponentially from f0 to f1 over `length`, decaying.
void add_sweep(sound& s, float start, float length, float f0, float f1, float time_constant, float gain);
// A ringing metal partial: a decaying sine.
void add_ring(sound& s, float start, float hz, float time_constant, float gain);

}  // namespace sniper::assets
