// The generated sounds: every clip of the manifest is a valid WAV of the expected length, the
// loops and music tracks join end to start without a jump, the synthesis repeats exactly, and
// the build's own sound folder is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "engine/audio/wav_file.hpp"
#include "tools/assets/asset_sets.hpp"
#include "tools/assets/generate.hpp"
#include "tools/assets/voices.hpp"

namespace {

namespace fs = std::filesystem;
namespace assets = sniper::assets;

struct entry {
    std::string file, kind;
    float seconds = 0;
};

// Blank lines and lines starting with # are skipped; the others hold four fields split by white
// space: name, file, kind, seconds. A repeated name keeps the last line read. A manifest that
// cannot be opened gives an empty map, which expect_complete_set reports as a failure.
std::map<std::string, entry> read_manifest(const fs::path& dir) {
    std::map<std::string, entry> out;
    std::ifstream in(dir / "manifest.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string name;
        entry e;
        f >> name >> e.file >> e.kind >> e.seconds;
        out[name] = e;
    }
    return out;
}

// Every entry loads, lasts what the manifest says, and every voice line is there.
void expect_complete_set(const fs::path& dir) {
    // Not const, because the checks further down read it with operator[], which would insert a
    // blank entry for an unknown name. That is why count() is asserted before each such read.
    auto manifest = read_manifest(dir);
    ASSERT_FALSE(manifest.empty()) << dir;
    for (const auto& [name, e] : manifest) {
        auto r = engine::load_wav((dir / e.file).string());
        // A failed ASSERT returns from this helper only, so the calling test carries on with its
        // next statement.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_NEAR(r.clip->length(), e.seconds, 0.001f) << name;
        EXPECT_GT(r.clip->length(), 0.04f) << name;
    }
    for (const auto& line : assets::voice_lines()) {
        ASSERT_EQ(manifest.count(line.name), 1u) << line.name;
        EXPECT_EQ(manifest[line.name].kind, "voice");
        EXPECT_GT(manifest[line.name].seconds, 0.3f) << line.name;
    }
    struct length_case { const char* name; const char* kind; float seconds; };
    // Lengths fixed here independently of the manifest: a wrong length written to both the clip
    // and its manifest line would pass the loop above but fail here.
    for (auto c : {length_case{"gun_fire", "effect", 1.2f}, length_case{"click", "effect", 0.06f},
                   length_case{"shell_drop_2", "effect", 0.6f}, length_case{"helicopter_loop", "loop", 2.0f},
                   length_case{"humvee_loop", "loop", 2.0f}, length_case{"music_calm", "music", 24.0f},
                   length_case{"music_action", "music", 32.0f}}) {
        ASSERT_EQ(manifest.count(c.name), 1u) << c.name;
        EXPECT_EQ(manifest[c.name].kind, c.kind);
        EXPECT_NEAR(manifest[c.name].seconds, c.seconds, 0.001f) << c.name;
    }
}

// Samples are interleaved, so frame i of a channel sits at i * channels + channel. The result is
// the yardstick for the loop seam: the biggest jump the clip already makes between neighbouring
// frames. A clip of one frame or none gives 0.
float largest_step(const assets::sound& s, int channel) {
    float m = 0;
    for (std::size_t i = 1; i < s.frames(); ++i)
        m = std::max(m, std::abs(s.samples[i * s.channels + channel] - s.samples[(i - 1) * s.channels + channel]));
    return m;
}

TEST(generated_sounds, written_set_is_complete_with_tones_for_voices) {
    // A folder of this run's own: suites of several builds may run at the same time.
    const fs::path dir = fs::temp_directory_path() / ("sniper_assets_test_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, so old files cannot make an
    // incomplete set look complete.
    fs::remove_all(dir);
    std::vector<std::string> said;
    auto report = assets::generate_sounds({dir.string(), ""}, [&](const std::string& l) { said.push_back(l); });
    ASSERT_TRUE(report.ok()) << report.error;
    EXPECT_FALSE(report.spoken);
    EXPECT_EQ(said.front(), "espeak-ng not found: voice lines are synthesized tones");
    expect_complete_set(dir);
    EXPECT_FALSE(fs::exists(dir / ".speech.wav"));
    fs::remove_all(dir);
}

TEST(generated_sounds, loops_join_end_to_start_and_synthesis_repeats) {
    // Two full runs, each with effects first and music after, so the same index names the same
    // clip in both lists.
    auto first = assets::make_effects();
    for (auto& m : assets::make_music()) first.push_back(std::move(m));
    auto again = assets::make_effects();
    for (auto& m : assets::make_music()) again.push_back(std::move(m));
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality with no tolerance: random numbers that are not reseeded, or state carried
        // over from the first run, would show here.
        EXPECT_EQ(first[i].audio.samples, again[i].audio.samples) << first[i].name;
        const auto& s = first[i].audio;
        // Effects may start and end at different levels; the seam matters for the kinds that
        // repeat.
        if (first[i].kind == "effect") continue;
        for (int c = 0; c < s.channels; ++c) {
            // The jump heard when playback wraps from the last frame to the first. In a stereo
            // clip of n frames, channel c compares sample c with sample (n - 1) * 2 + c.
            const float seam = std::abs(s.samples[c] - s.samples[(s.frames() - 1) * s.channels + c]);
            // The first bound hides the seam among the clip's own steps; the second still limits
            // it in a noisy clip whose own steps are large.
            EXPECT_LE(seam, largest_step(s, c)) << first[i].name;
            EXPECT_LT(seam, 0.05f) << first[i].name;
        }
        if (first[i].kind == "music") {
            EXPECT_EQ(s.channels, 2);
            EXPECT_GE(s.seconds(), 20.0f);
            EXPECT_LE(s.seconds(), 40.0f);
        }
    }
}

#ifdef SNIPER_ESPEAK_NG
TEST(generated_sounds, espeak_speaks_a_line_into_a_radio_voice) {
    const fs::path wav = fs::temp_directory_path() / ("sniper_speech_test_" + std::to_string(::getpid()) + ".wav");
    // speak returns an empty string on success and an error text otherwise, as the call with a
    // program that does not exist shows below.
    ASSERT_EQ(assets::speak(SNIPER_ESPEAK_NG, "Head shot!", wav.string()), "");
    auto r = engine::load_wav(wav.string());
    ASSERT_TRUE(r.ok()) << r.error;
    auto radio = assets::radio_voice(*r.clip);
    EXPECT_GT(radio.seconds(), 0.4f);
    EXPECT_NE(assets::speak("/nonexistent/espeak-ng", "x", wav.string()), "");
    fs::remove(wav);
}
#endif

TEST(generated_sounds, build_folder_holds_the_whole_set) {
    const char* build = std::getenv("SNIPER_BUILD_DIR");
    if (!build) {
        GTEST_SKIP() << "SNIPER_BUILD_DIR is not set";
    }
    // This test generates nothing itself, so a build without sounds is skipped, while a manifest
    // that exists must describe a full set.
    const fs::path dir = fs::path(build) / "assets" / "sounds";
    if (!fs::exists(dir / "manifest.txt")) {
        GTEST_SKIP() << "the sounds were not generated in " << dir;
    }
    expect_complete_set(dir);
}

}  // namespace
