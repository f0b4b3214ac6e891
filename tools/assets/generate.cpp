/*
 * Collects all sounds in memory, writes them out as WAV files and finishes with the manifest.
 * Effects and music are made first, then the voice lines, whose maker also sets report.spoken; the
 * manifest header reads that flag, so the voices must exist before the header is built. A folder
 * that cannot be created or a WAV that cannot be written ends the run early with report.error set
 * and no new manifest.
 */
#include "tools/assets/generate.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/wav_file.hpp"
#include "tools/assets/asset_sets.hpp"
#include "tools/assets/voices.hpp"

namespace sniper::assets {

namespace {

namespace fs = std::filesystem;

// Speaks each line; on the first failure to run espeak-ng the rest become tones too.
std::vector<generated> make_voices(const generate_options& o, generate_report& report,
                                   const std::function<void(const std::string&)>& say) {
    std::vector<generated> out;
    bool speech = !o.espeak.empty();
    if (!speech) say("espeak-ng not found: voice lines are synthesized tones");
    // One scratch file serves every line: speak() overwrites it and load_wav() reads it back
    // before the next line starts.
    const std::string scratch = (fs::path(o.out_dir) / ".speech.wav").string();
    for (const auto& line : voice_lines()) {
        if (speech) {
            std::string why = speak(o.espeak, line.text, scratch);
            engine::wav_result spoken;
            if (why.empty()) {
                spoken = engine::load_wav(scratch);
                why = spoken.error;
            }
            // A failed line is not dropped: it falls through to tone_line() below, so each entry
            // of voice_lines() yields exactly one sound.
            if (why.empty()) {
                out.push_back({line.name, "voice", radio_voice(*spoken.clip)});
                continue;
            }
            say(line.name + ": " + why + "; voice lines are synthesized tones from here on");
            speech = false;
        }
        out.push_back({line.name, "voice", tone_line(line)});
    }
    std::error_code ec;
    fs::remove(scratch, ec);
    // Still true only if no line failed. After a failure at the tenth line, the first nine stay
    // speech but the report says tones.
    report.spoken = speech;
    return out;
}

// Fixed at three decimals, so 1.5 becomes "1.500".
std::string seconds_text(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

}  // namespace

generate_report generate_sounds(const generate_options& o, const std::function<void(const std::string&)>& say) {
    generate_report report;
    std::error_code ec;
    fs::create_directories(o.out_dir, ec);
    if (ec) {
        report.error = o.out_dir + ": cannot be created: " + ec.message();
        return report;
    }
    const fs::path manifest_path = fs::path(o.out_dir) / "manifest.txt";
    fs::remove(manifest_path, ec);  // an interrupted run must not look complete

    std::vector<generated> all = make_effects();
    for (auto& m : make_music()) all.push_back(std::move(m));
    for (auto& v : make_voices(o, report, say)) all.push_back(std::move(v));

    std::string manifest = "# Generated game sounds: name, file, kind, seconds\n";
    manifest += std::string("# voice lines: ") + (report.spoken ? "espeak-ng" : "synthesized tones") + "\n";
    for (const auto& g : all) {
        const std::string file = g.name + ".wav";
        auto clip = g.audio.to_clip(g.name);
        if (std::string why = engine::write_wav((fs::path(o.out_dir) / file).string(), *clip); !why.empty()) {
            report.error = why;
            return report;
        }
        // The length is taken from the clip just written, so the manifest matches the file even
        // where rounding to whole frames changed the requested duration.
        manifest += g.name + "\t" + file + "\t" + g.kind + "\t" + seconds_text(clip->length()) + "\n";
        ++report.written;
    }
    std::ofstream out(manifest_path, std::ios::trunc);
    out << manifest;
    if (!out) report.error = manifest_path.string() + ": cannot be written";
    say("wrote " + std::to_string(report.written) + " sounds to " + o.out_dir);
    return report;
}

}  // namespace sniper::assets
