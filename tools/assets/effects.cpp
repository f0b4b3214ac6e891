// Sound effects synthesised from noise, oscillators and envelopes.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/assets/asset_sets.hpp"

namespace sniper::assets {

namespace {

// The echo is built in a buffer of its own so that the 900 Hz low pass dulls it without touching
// the crack; the mix then gets a milder one at 6000. Crack and echo draw from one generator, so
// swapping them changes the noise of both.
sound gun_fire() {
    auto rng = seeded("gun_fire");
    sound s = sound::mono(1.2f);
    add_noise_burst(s, rng, 0, 0.25f, 0.0005f, 0.03f, 1.0f);  // the crack
    add_sweep(s, 0, 0.4f, 140, 45, 0.08f, 0.9f);              // the thump
    sound tail = sound::mono(1.2f);
    add_noise_burst(tail, rng, 0.02f, 1.15f, 0.01f, 0.3f, 0.35f);  // the echo off the hills
    low_pass(tail, 900);
    mix_in(s, tail);
    low_pass(s, 6000);
    return finished(std::move(s), 0.95f, 0.002f);
}

// A metallic clack: a noise tick with a few ringing partials.
void add_clack(sound& s, engine::random& rng, float at, float gain, float hz) {
    // The tick gets its own buffer because s may already hold earlier clacks, which the high pass
    // would thin out.
    sound tick = sound::mono(s.seconds());
    add_noise_burst(tick, rng, at, 0.03f, 0.0003f, 0.004f, gain);
    high_pass(tick, 2000);
    mix_in(s, tick);
    add_ring(s, at, hz, 0.015f, 0.3f * gain);
    // The second partial is not a whole multiple of the first, which makes the ring metallic: 2600
    // Hz goes with 3822 Hz. It is also shorter and quieter.
    add_ring(s, at, hz * 1.47f, 0.01f, 0.2f * gain);
}

// Noise held roughly between 1200 and 5000 Hz, filtered apart from s for the same reason as the
// clack's tick. The envelope times scale with the length: a 0.15 s slide uses 0.06 and 0.045 s.
void add_slide(sound& s, engine::random& rng, float at, float length, float gain) {
    sound slide = sound::mono(s.seconds());
    add_noise_burst(slide, rng, at, length, length * 0.4f, length * 0.3f, gain);
    high_pass(slide, 1200);
    low_pass(slide, 5000);
    mix_in(s, slide);
}

// Clack and slide times are seconds from the start of the clip. In bolt_start the clacks fall at 0
// and 0.22 with the slide from 0.05 to 0.20 between them. A slide_len of 0 leaves the slide out.
// The slide draws its noise after the clacks, so adding a clack changes it too.
sound mechanism(const char* name, float seconds, std::initializer_list<float> clacks, float slide_at, float slide_len,
                float hz) {
    auto rng = seeded(name);
    sound s = sound::mono(seconds);
    for (float at : clacks) add_clack(s, rng, at, 1.0f, hz);
    if (slide_len > 0) add_slide(s, rng, slide_at, slide_len, 0.5f);
    return finished(std::move(s), 0.8f, 0.002f);
}

sound shell_drop(const char* name, float first_hz) {
    auto rng = seeded(name);
    sound s = sound::mono(0.6f);
    float at = 0, gain = 1;
    for (int bounce = 0; bounce < 4; ++bounce) {
        // The main partial varies by up to 3 percent per bounce so that the four do not sound
        // identical; the upper one stays fixed.
        add_ring(s, at, first_hz * rng.range(0.97f, 1.03f), 0.03f, 0.5f * gain);
        add_ring(s, at, first_hz * 2.76f, 0.015f, 0.3f * gain);
        add_noise_burst(s, rng, at, 0.005f, 0.0002f, 0.001f, 0.3f * gain);
        // Gaps shrink by 0.6 each time, putting the bounces at 0, 0.16, 0.256 and about 0.314 s,
        // well inside the 0.6 s clip.
        at += 0.16f * std::pow(0.6f, static_cast<float>(bounce));
        gain *= 0.55f;
    }
    return finished(std::move(s), 0.6f, 0.002f);
}

sound explosion() {
    auto rng = seeded("explosion");
    sound s = sound::mono(3.0f);
    add_noise_burst(s, rng, 0, 2.9f, 0.005f, 0.5f, 1.0f);
    low_pass(s, 700);
    low_pass(s, 1400);
    // Added after the two low passes, so they shape the noise alone; drive then works on noise and
    // sweep together.
    add_sweep(s, 0, 1.5f, 90, 28, 0.45f, 0.8f);
    drive(s, 2.0f);
    return finished(std::move(s), 0.95f, 0.003f);
}

sound click() {
    auto rng = seeded("click");
    sound s = sound::mono(0.06f);
    add_ring(s, 0, 1800, 0.006f, 0.8f);
    add_noise_burst(s, rng, 0, 0.004f, 0.0002f, 0.001f, 0.4f);
    return finished(std::move(s), 0.7f, 0.001f);
}

sound rocket_fire() {
    auto rng = seeded("rocket_fire");
    sound s = sound::mono(1.8f);
    add_noise_burst(s, rng, 0, 1.75f, 0.05f, 0.5f, 1.0f);
    low_pass(s, 2500);
    add_sweep(s, 0, 0.3f, 120, 50, 0.1f, 0.6f);  // the launch kick
    return finished(std::move(s), 0.9f, 0.01f);
}

sound helicopter_loop() {
    auto rng = seeded("helicopter_loop");
    sound s = sound::mono(2.0f);
    // Set before any sound is added, since the clip has to join its own start when it loops.
    s.wrap = true;
    const int blades = 12;  // 6 thumps a second, a whole number in the loop
    for (int b = 0; b < blades; ++b) {
        add_noise_burst(s, rng, b * (2.0f / blades), 0.15f, 0.01f, 0.035f, 0.9f);
    }
    low_pass(s, 400);
    // Added after the 400 Hz low pass, which would otherwise weaken it. Both tones make whole
    // numbers of cycles in 2 s, 840 and 1680, so there is no jump where the loop closes.
    add_over(s, 0, s.seconds(), [](float t) { return 0.06f * sine(t * 420) + 0.04f * sine(t * 840); });  // turbine
    normalise(s, 0.8f);
    return s;
}

sound humvee_loop() {
    auto rng = seeded("humvee_loop");
    sound s = sound::mono(2.0f);
    s.wrap = true;
    add_over(s, 0, s.seconds(), [&](float t) {
        // Swings between 0.4 and 1.0 and scales the engine tones but not the noise. In 2 s the 9,
        // 46 and 92 Hz parts run 18, 92 and 184 whole cycles; a changed frequency must keep this
        // or the loop will click.
        float firing = 0.7f + 0.3f * sine(t * 9);  // cylinder firing rhythm, whole cycles in the loop
        return firing * (0.5f * saw(t * 46) + 0.25f * saw(t * 92)) + 0.15f * rng.range(-1.0f, 1.0f);
    });
    low_pass(s, 500);
    low_pass(s, 900);
    normalise(s, 0.8f);
    return s;
}

sound bird() {
    auto rng = seeded("bird");
    sound s = sound::mono(1.2f);
    // A hawk's screech: a falling cry with a rough edge, twice.
    for (float at : {0.0f, 0.55f}) {
        float phase = 0;
        add_over(s, at, 0.5f, [&](float t) {
            // The pitch moves, so the phase is summed sample by sample; sine(hz * t) with a
            // changing hz would give the wrong pitch. The cry falls from 3200 to 1800 Hz over its
            // half second, with a wobble of 120 Hz either way.
            phase += (3200 - 1400 * t / 0.5f + 120 * sine(t * 35)) / sample_rate;
            float env = std::min(1.0f, t / 0.03f) * std::exp(-t / 0.25f);
            return env * (0.7f * sine(phase) + 0.2f * sine(2 * phase) + 0.1f * rng.range(-1.0f, 1.0f));
        });
    }
    return finished(std::move(s), 0.7f, 0.003f);
}

sound hit() {
    auto rng = seeded("hit");
    sound s = sound::mono(0.35f);
    add_sweep(s, 0, 0.3f, 160, 60, 0.05f, 0.9f);
    add_noise_burst(s, rng, 0, 0.08f, 0.0005f, 0.015f, 0.6f);
    low_pass(s, 2500);
    return finished(std::move(s), 0.9f, 0.002f);
}

sound popup() {
    sound s = sound::mono(0.45f);
    add_sweep(s, 0, 0.2f, 300, 1200, 0.08f, 0.7f);
    // Starts before the first sweep ends at 0.2, so the two overlap, and finishes at 0.42 within
    // the 0.45 s clip.
    add_sweep(s, 0.12f, 0.3f, 900, 1400, 0.1f, 0.35f);
    return finished(std::move(s), 0.6f, 0.002f);
}

// Gunfire across the valley: muffled shots at uneven times.
sound distant_fire() {
    // Seeded with the clip's name in make_effects, not with the function's name.
    auto rng = seeded("fire_sound");
    sound s = sound::mono(3.0f);
    float at = 0.05f;
    // The last shot starts before 2.4 s and lasts 0.4 s, so it ends inside the 3 s clip. Gaps can
    // be as short as 0.08 s, so shots may overlap, and their number depends on the draws.
    while (at < 2.4f) {
        add_noise_burst(s, rng, at, 0.4f, 0.001f, 0.09f, rng.range(0.5f, 1.0f));
        at += rng.range(0.08f, 0.45f);
    }
    low_pass(s, 600);
    low_pass(s, 900);
    return finished(std::move(s), 0.7f, 0.01f);
}

sound bullet_whoosh() {
    auto rng = seeded("bullet_whoosh");
    sound s = sound::mono(1.5f);
    add_over(s, 0, s.seconds(), [&](float t) {
        float env = std::sin(pi * t / 1.5f);
        // The squared half sine is 0 at both ends and 1 at 0.75 s, so the noise swells and dies
        // away without a hard edge.
        return env * env * rng.range(-1.0f, 1.0f);
    });
    low_pass(s, 1800);
    high_pass(s, 300);
    normalise(s, 0.7f);
    return s;
}

sound jingle() {
    sound s = sound::mono(2.4f);
    const int notes[] = {60, 64, 67, 72, 67, 72};
    const float times[] = {0, 0.18f, 0.36f, 0.54f, 0.9f, 1.08f};
    for (int n = 0; n < 6; ++n) {
        const float hz = note_hz(notes[n]);
        // The last note rings longer, from 1.08 to 2.38 s, and just fits the 2.4 s clip. The other
        // notes last 0.35 s, so those 0.18 s apart overlap.
        const float len = n == 5 ? 1.3f : 0.35f;
        add_over(s, times[n], len, [&](float t) {
            return decay_env(t, 0.005f, len * 0.4f) * (0.6f * square(hz * t) + 0.4f * sine(hz * 2 * t)) * 0.3f;
        });
    }
    low_pass(s, 3500);
    return finished(std::move(s), 0.7f, 0.003f);
}

}  // namespace

std::vector<generated> make_effects() {
    std::vector<generated> out;
    // Takes the sound by value and moves it into the list. It fixes the kind as "effect", which is
    // why the two loops are pushed directly.
    auto effect = [&](std::string name, sound s) { out.push_back({std::move(name), "effect", std::move(s)}); };
    effect("gun_fire", gun_fire());
    // The name is given twice: first as the clip's name, then as the seed of its noise. Changing
    // the second one changes the sound.
    effect("bolt_start", mechanism("bolt_start", 0.45f, {0.0f, 0.22f}, 0.05f, 0.15f, 2600));
    effect("bolt_end", mechanism("bolt_end", 0.4f, {0.14f, 0.28f}, 0.0f, 0.13f, 3100));
    effect("reload_start", mechanism("reload_start", 0.7f, {0.0f, 0.45f}, 0.1f, 0.3f, 1700));
    effect("reload_end", mechanism("reload_end", 0.6f, {0.05f, 0.35f}, 0.12f, 0.2f, 2100));
    effect("shell_drop_1", shell_drop("shell_drop_1", 4200));
    effect("shell_drop_2", shell_drop("shell_drop_2", 5100));
    effect("explosion", explosion());
    effect("click", click());
    effect("rocket_fire", rocket_fire());
    out.push_back({"helicopter_loop", "loop", helicopter_loop()});
    out.push_back({"humvee_loop", "loop", humvee_loop()});
    effect("bird", bird());
    effect("hit", hit());
    effect("popup", popup());
    effect("fire_sound", distant_fire());
    effect("bullet_whoosh", bullet_whoosh());
    effect("mission_accomplish", jingle());
    return out;
}

}  // namespace sniper::assets
