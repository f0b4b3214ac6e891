/*
 * Holds the script of voice lines and offers two ways to turn a line into a sound. For speech,
 * speak() runs espeak-ng and waits for it to write a WAV file; once the caller has loaded that
 * file, radio_voice() trims, resamples, filters and distorts it and adds key clicks. Without
 * speech, tone_line() builds beeps straight from the text. Both ways end in finished(), so their
 * results are normalised and have faded edges.
 */
#include "tools/assets/voices.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <sstream>

extern char** environ;

namespace sniper::assets {

// The names become file names and manifest keys, so they must be unique: a duplicate would
// overwrite the earlier WAV. They also seed the tone fallback, so renaming a line changes its
// beeps.
const std::vector<voice_line>& voice_lines() {
    static const std::vector<voice_line> lines{
        {"kill_them_all_1", "Kill them all!"},
        {"kill_them_all_2", "Take them all out, soldier."},
        {"kill_them_all_3", "Leave no one standing."},
        {"head_shot", "Head shot!"},
        {"dont_waste_bullet_1", "Don't waste bullets."},
        {"dont_waste_bullet_2", "Make every shot count."},
        {"dont_waste_bullet_3", "Stop wasting ammo."},
        {"golden_bullet_1", "Golden shot!"},
        {"golden_bullet_2", "Finish him."},
        {"wave_sounds_1", "Enemy wave incoming."},
        {"wave_sounds_2", "More hostiles approaching."},
        {"wave_sounds_3", "Here they come again."},
        {"you_are_spotted_1", "You are spotted!"},
        {"you_are_spotted_2", "They know where you are."},
        {"you_are_spotted_3", "Careful, they have seen you."},
        {"mission_accom_1", "Mission accomplished."},
        {"mission_accom_2", "Great job, soldier. Area secured."},
        {"generic_mission_fail_1", "Mission failed."},
        {"generic_mission_fail_2", "We lost this one. Fall back."},
        {"mans_left_0", "No men left."},
        {"mans_left_1", "One man left."},
        {"mans_left_2", "Two men left."},
        {"mans_left_3", "Three men left."},
        {"mans_left_4", "Four men left."},
        {"mans_left_5", "Five men left."},
        {"looser", "You are a loser."},
        {"open_fire", "Open fire!"},
        {"random_military_sound", "Alpha team, hold your position. Over."},
        {"request_air_support", "Air support is on the way."},
        {"request_air_strike", "Requesting air strike."},
        {"shoot_for_head", "Aim for the head."},
        {"try_again", "Try again."},
        {"try_some_time", "Try some other time."},
        {"under_heavy_fire", "We are under heavy fire!"},
        {"you_are_notgood", "You are not good enough."},
        {"you_not_forjob", "You are not fit for this job."},
        {"spotted_sound", "Spotted!"},
        {"barrel_blast", "Boom! Nice shot on that barrel."},
        {"player_killed_1", "Man down!"},
        {"player_killed_2", "Soldier down! We lost him."},
    };
    return lines;
}

std::string speak(const std::string& espeak, const std::string& text, const std::string& wav_path) {
    // A fixed voice, speed and pitch, so every build speaks the same lines the same way.
    std::vector<std::string> args{espeak, "-v", "en-us", "-s", "150", "-p", "40", "-w", wav_path, text};
    // These pointers refer into the strings of args, so args must stay alive and unchanged until
    // the spawn. The text is a single argument, so its spaces and quotes need no escaping.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so espeak has to be a usable path. It returns the error
    // number directly instead of setting errno.
    if (int err = posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ); err != 0)
        return espeak + " could not be started (error " + std::to_string(err) + ")";
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return espeak + " was lost while speaking";
    // A program killed by a signal counts as a failure just like a non-zero exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return espeak + " failed on \"" + text + "\"";
    return {};
}

namespace {
// The frames of speech between its first and last audible sample: espeak-ng pads its output
// with silence, and a voice line's length decides how long the next queued line waits.
std::pair<std::size_t, std::size_t> audible_span(const engine::audio_clip& speech) {
    float peak = 0;
    for (float v : speech.samples()) peak = std::max(peak, std::abs(v));
    // The threshold is relative to the peak, so quiet and loud recordings are trimmed alike.
    const float floor = 0.02f * peak;
    std::size_t first = 0, last = speech.frames();
    while (first < last && std::abs(speech.sample(first, 0)) <= floor) ++first;
    while (last > first && std::abs(speech.sample(last - 1, 0)) <= floor) --last;
    // Keeps 30 ms on either side so soft starts and endings are not clipped, limited to the
    // recording itself. At 22050 Hz that is 661 frames.
    const auto margin = static_cast<std::size_t>(0.03 * speech.sample_rate());
    return {first > margin ? first - margin : 0, std::min(speech.frames(), last + margin)};
}
}  // namespace

sound radio_voice(const engine::audio_clip& speech) {
    // Resampled to the game's rate with linear interpolation, then band-limited like a radio.
    const auto [begin, end] = audible_span(speech);
    const float spoken = static_cast<float>(end - begin) / speech.sample_rate();
    // The extra 0.15 s is the 0.05 s lead before the speech plus 0.1 s after it for the closing
    // click.
    sound s = sound::mono(spoken + 0.15f);
    // Source frames per output frame: speech at 22050 Hz gives 0.5, so every second output sample
    // falls midway between two source samples and is their average.
    const double step = static_cast<double>(speech.sample_rate()) / sample_rate;
    const std::size_t lead = static_cast<std::size_t>(0.05f * sample_rate);  // room for the key-up click
    for (std::size_t i = 0; i + lead < s.frames(); ++i) {
        const double p = begin + i * step;
        const auto k = static_cast<std::size_t>(p);
        // Interpolation needs the following frame too, so copying stops one short of the end; the
        // rest of the buffer stays silent.
        if (k + 1 >= end) break;
        const float t = static_cast<float>(p - k);
        s.samples[i + lead] = speech.sample(k, 0) * (1 - t) + speech.sample(k + 1, 0) * t;
    }
    high_pass(s, 350);
    low_pass(s, 3200);
    // drive() expects a peak of 1, so that all lines are saturated equally whatever their recorded
    // level.
    normalise(s, 1.0f);
    drive(s, 2.5f);
    // The fixed seed gives every line the same click noise. The clicks are added after the filters
    // and drive, so they keep their full bandwidth.
    auto rng = seeded("radio_key");
    add_noise_burst(s, rng, 0.0f, 0.03f, 0.001f, 0.01f, 0.15f);
    add_noise_burst(s, rng, s.seconds() - 0.06f, 0.04f, 0.001f, 0.01f, 0.15f);
    return finished(std::move(s), 0.9f, 0.002f);
}

sound tone_line(const voice_line& line) {
    auto rng = seeded(line.name);
    std::istringstream words(line.text);
    std::vector<std::string> list;
    for (std::string w; words >> w;) list.push_back(w);
    // Must add up the same lengths and gaps as the loop below, or the last beeps would be cut off.
    // "Open fire!" has words of 4 and 5 characters: 0.1 + 0.32 + 0.38 = 0.8 s, plus 0.1 s of tail.
    float total = 0.1f;
    for (const auto& w : list) total += 0.06f * w.size() + 0.08f;
    sound s = sound::mono(total + 0.1f);
    float at = 0.1f;
    for (const auto& w : list) {
        const float len = 0.06f * w.size();
        const float hz = rng.range(500.0f, 900.0f);
        // The pitch falls by 15% over the word, and with the time constant equal to its length the
        // beep has decayed to roughly 37% when it stops.
        add_sweep(s, at, len, hz, hz * 0.85f, len, 0.5f);
        at += len + 0.08f;
    }
    return finished(std::move(s), 0.7f, 0.003f);
}

}  // namespace sniper::assets
