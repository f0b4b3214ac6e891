/*
 * Renders sounds by adding layers into a float buffer and then shaping the buffer as a whole. The
 * generators pass a function of time to add_over, which sends every value through sound::add,
 * where wrapping and channel gains are applied. Oscillator phase is counted in cycles, so 1.0 is
 * one full period. Noise comes from a generator the caller seeds and passes in, so the order of
 * bursts is part of the result.
 */
#include "tools/assets/synth.hpp"

#include <algorithm>
#include <cmath>

namespace sniper::assets {

sound sound::mono(float seconds) {
    sound s;
    s.samples.assign(static_cast<std::size_t>(std::lround(seconds * sample_rate)), 0.0f);
    return s;
}

sound sound::stereo_loop(float seconds) {
    sound s;
    s.channels = 2;
    s.wrap = true;
    s.samples.assign(2 * static_cast<std::size_t>(std::lround(seconds * sample_rate)), 0.0f);
    return s;
}

// Past the end, a looping buffer folds the index back (frame 103 of 100 lands on frame 3), while a
// one-shot drops the sample and so cuts its tail. Mono uses only the left gain.
void sound::add(std::size_t i, float v, float left, float right) {
    const std::size_t n = frames();
    if (n == 0) return;
    if (i >= n) {
        if (!wrap) return;
        i %= n;
    }
    if (channels == 1) {
        samples[i] += v * left;
    } else {
        samples[2 * i] += v * left;
        samples[2 * i + 1] += v * right;
    }
}

engine::clip_ptr sound::to_clip(const std::string& name) const {
    return std::make_shared<const engine::audio_clip>(name, sample_rate, channels, samples);
}

engine::random seeded(const std::string& name) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a: a stable seed per name
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return engine::random(h);
}

float sine(float phase) { return std::sin(2 * pi * phase); }
float saw(float phase) { return 2 * (phase - std::floor(phase)) - 1; }
float square(float phase) { return phase - std::floor(phase) < 0.5f ? 1.0f : -1.0f; }
float note_hz(int midi_note) { return 440.0f * std::pow(2.0f, (midi_note - 69) / 12.0f); }

// The attack reaches 1 exactly where the decay starts, so the two parts join without a step. An
// attack of 0 never reaches the division.
float decay_env(float t, float attack, float time_constant) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / time_constant);
}

one_pole one_pole::low_pass(float cutoff_hz) {
    one_pole f;
    // The coefficient lies between 0 and 1 for a positive cutoff; 3200 Hz at 44100 gives about
    // 0.37, the share of the remaining distance covered per sample.
    f.a = 1 - std::exp(-2 * pi * cutoff_hz / sample_rate);
    return f;
}

namespace {
template <class F>
void filter_each_channel(sound& s, float cutoff_hz, F apply) {
    for (int c = 0; c < s.channels; ++c) {
        one_pole f = one_pole::low_pass(cutoff_hz);
        const int passes = s.wrap ? 2 : 1;  // the first pass only warms the filter up
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = c; i < s.samples.size(); i += s.channels) {
                float y = apply(f, s.samples[i]);
                // The warm-up pass of a loop leaves the samples untouched, so the second pass
                // filters the original signal, starting from the state reached at the loop's end.
                if (pass == passes - 1) s.samples[i] = y;
            }
    }
}
}  // namespace

void low_pass(sound& s, float cutoff_hz) {
    filter_each_channel(s, cutoff_hz, [](one_pole& f, float x) { return f.low(x); });
}
void high_pass(sound& s, float cutoff_hz) {
    filter_each_channel(s, cutoff_hz, [](one_pole& f, float x) { return f.high(x); });
}

void normalise(sound& s, float peak) {
    float m = 0;
    for (float v : s.samples) m = std::max(m, std::abs(v));
    // Silence stays silent instead of being divided by zero.
    if (m <= 0) return;
    for (float& v : s.samples) v *= peak / m;
}

void drive(sound& s, float amount) {
    const float norm = std::tanh(amount);
    for (float& v : s.samples) v = std::tanh(v * amount) / norm;
}

void fade_edges(sound& s, float seconds) {
    // Capped at half the sound so the two ramps never overlap.
    const auto n = std::min(s.frames() / 2, static_cast<std::size_t>(seconds * sample_rate));
    const std::size_t total = s.frames();
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / n;
        for (int c = 0; c < s.channels; ++c) {
            s.samples[i * s.channels + c] *= g;
            s.samples[(total - 1 - i) * s.channels + c] *= g;
        }
    }
}

sound finished(sound s, float peak, float fade) {
    normalise(s, peak);
    fade_edges(s, fade);
    return s;
}

void mix_in(sound& s, const sound& layer) {
    const std::size_t n = std::min(s.samples.size(), layer.samples.size());
    for (std::size_t i = 0; i < n; ++i) s.samples[i] += layer.samples[i];
}

void add_noise_burst(sound& s, engine::random& rng, float start, float length, float attack, float time_constant,
                     float gain) {
    add_over(s, start, length, [&](float t) { return rng.range(-1.0f, 1.0f) * gain * decay_env(t, attack, time_constant); });
}

// Phase is accumulated from the current frequency, which relies on add_over calling in time order.
// The pitch moves by equal ratios: from 400 to 100 Hz it is at 200 halfway. f0 must not be zero.
void add_sweep(sound& s, float start, float length, float f0, float f1, float time_constant, float gain) {
    float phase = 0;
    add_over(s, start, length, [&](float t) {
        phase += f0 * std::pow(f1 / f0, t / length) / sample_rate;
        return sine(phase) * gain * decay_env(t, 0.002f, time_constant);
    });
}

void add_ring(sound& s, float start, float hz, float time_constant, float gain) {
    // Equal end frequencies hold the pitch steady. After six time constants the level is about
    // 0.25%, so stopping there is inaudible.
    add_sweep(s, start, std::min(6 * time_constant, s.seconds()), hz, hz, time_constant, gain);
}

}  // namespace sniper::assets
