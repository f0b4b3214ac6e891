// sniper_assets: writes the game's generated sounds.
//   sniper_assets --out <folder> [--espeak <espeak-ng program> | --no-speech]
#include <cstdio>
#include <string>

#include "tools/assets/generate.hpp"

// Exit codes tell the caller what went wrong: 2 for bad arguments, 1 when generation reported an
// error, 0 on success. Progress goes to stdout and errors to stderr.
int main(int argc, char** argv) {
    sniper::assets::generate_options options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The bounds check means a trailing "--out" without a value ends up in the
        // unknown-argument branch. Of "--espeak" and "--no-speech", the later one wins.
        if (a == "--out" && i + 1 < argc) options.out_dir = argv[++i];
        else if (a == "--espeak" && i + 1 < argc) options.espeak = argv[++i];
        else if (a == "--no-speech") options.espeak.clear();
        else {
            std::fprintf(stderr, "sniper_assets: unknown argument \"%s\"\n", a.c_str());
            return 2;
        }
    }
    if (options.out_dir.empty()) {
        std::fprintf(stderr, "usage: sniper_assets --out <folder> [--espeak <program> | --no-speech]\n");
        return 2;
    }
    auto report = sniper::assets::generate_sounds(
        options, [](const std::string& line) { std::printf("sniper_assets: %s\n", line.c_str()); });
    if (!report.ok()) {
        std::fprintf(stderr, "sniper_assets: %s\n", report.error.c_str());
        return 1;
    }
    return 0;
}
