// The two mission tracks. Each is a whole number of bars and every note's tail wraps round to
// the start, so the track loops without a seam.
#include <cmath>

#include "tools/assets/asset_sets.hpp"

namespace sniper::assets {

namespace {

struct note_shape {
    float attack;
    float release;      // decay time constant, seconds
    float brightness;   // share of sawtooth over sine
    float left, right;  // placement in the stereo field
};

void add_note(sound& s, int midi, float start, float length, float gain, const note_shape& shape) {
    const float hz = note_hz(midi);
    add_over(s, start, length + 5 * shape.release, [&](float t) {
        float env = t < shape.attack ? t / shape.attack : 1.0f;
        if (t > length) env *= std::exp(-(t - length) / shape.release);
        const float tone = (1 - shape.brightness) * sine(hz * t) +
                           shape.brightness * 0.5f * (saw(hz * t) + saw(hz * 1.003f * t));
        return gain * env * tone;
    }, shape.left, shape.right);
}

void add_kick(sound& s, float at, float gain) {
    float phase = 0;
    add_over(s, at, 0.35f, [&](float t) {
        phase += (45 + 110 * std::exp(-t / 0.03f)) / sample_rate;
        return gain * std::exp(-t / 0.12f) * sine(phase);
    });
}

void add_hiss(sound& s, engine::random& rng, float at, float length, float time_constant, float gain, float left,
              float right) {
    float prev = 0;
    add_over(s, at, length, [&](float t) {
        const float n = rng.range(-1.0f, 1.0f);
        const float bright = n - prev;  // a first difference: the hiss of a cymbal
        prev = n;
        return gain * std::exp(-t / time_constant) * bright;
    }, left, right);
}

// Slow pads, a soft arpeggio and a bass: A minor, F, C, G, two bars each at 80 beats a minute.
sound calm() {
    const float beat = 0.75f;
    sound s = sound::stereo_loop(32 * beat);
    const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const note_shape pad{0.8f, 0.9f, 0.35f, 0.8f, 0.8f};
    const note_shape pluck{0.005f, 0.25f, 0.1f, 0.9f, 0.5f};
    const note_shape bass{0.02f, 0.3f, 0.2f, 0.7f, 0.7f};
    const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int c = 0; c < 4; ++c) {
        const float at = c * 8 * beat;
        for (int v = 0; v < 3; ++v) add_note(s, chords[c][v], at, 8 * beat - 0.4f, 0.08f, pad);
        add_note(s, chords[c][0] - 12, at, 4 * beat - 0.1f, 0.16f, bass);
        add_note(s, chords[c][0] - 12, at + 4 * beat, 4 * beat - 0.1f, 0.16f, bass);
        for (int e = 0; e < 16; ++e)
            add_note(s, chords[c][arp[e % 8]] + 12, at + e * beat / 2, 0.1f, 0.06f, pluck);
    }
    low_pass(s, 3000);
    normalise(s, 0.7f);
    return s;
}

// Drums, a driving bass and chord stabs: D minor, B flat, F, C at 120 beats a minute.
sound action() {
    auto rng = seeded("music_action");
    const float beat = 0.5f;
    sound s = sound::stereo_loop(64 * beat);
    const int roots[4] = {50, 46, 53, 48};
    const int thirds[4] = {3, 4, 4, 4};
    const note_shape bass{0.004f, 0.05f, 0.7f, 0.8f, 0.8f};
    const note_shape stab{0.004f, 0.12f, 0.8f, 0.5f, 0.9f};
    for (int bar = 0; bar < 16; ++bar) {
        const int chord = (bar / 2) % 4;
        const float at = bar * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            add_kick(s, at + b * beat, 0.7f);
            if (b % 2 == 1) add_hiss(s, rng, at + b * beat, 0.25f, 0.07f, 0.25f, 0.8f, 0.8f);  // snare
        }
        for (int e = 0; e < 8; ++e) {
            add_hiss(s, rng, at + e * beat / 2, 0.06f, 0.015f, e % 2 ? 0.08f : 0.12f, 0.6f, 1.0f);  // hats
            add_note(s, roots[chord] - 12, at + e * beat / 2, beat / 2 - 0.05f, 0.18f, bass);
        }
        for (float off : {0.0f, 1.5f, 3.0f}) {
            for (int iv : {0, thirds[chord], 7}) add_note(s, roots[chord] + 12 + iv, at + off * beat, 0.15f, 0.05f, stab);
        }
    }
    low_pass(s, 5000);
    normalise(s, 0.8f);
    return s;
}

}  // namespace

std::vector<generated> make_music() {
    std::vector<generated> out;
    out.push_back({"music_calm", "music", calm()});
    out.push_back({"music_action", "music", action()});
    return out;
}

}  // namespace sniper::assets
