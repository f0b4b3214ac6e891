/*
 * Runs the program from the command line to its exit code. The arguments are parsed first; a bad
 * one ends the run with 2, and the help text with 0. The content check ends it with 0 or 1 without
 * building a runtime, and otherwise the code is whatever the runtime's run returns.
 */
#include "app/game_main.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runtime.hpp"
#include "content/content_dir.hpp"
#include "content/scenes/template_check.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace app {

int game_main(int argc, char** argv, const host_maker& make_host) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = parse_options(args, error);
    if (!opts) {
        std::fprintf(stderr, "sniper: %s\n%s", error.c_str(), usage());
        return 2;
    }
    if (opts->help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    // Set ahead of both branches below, so the content check and the game start with the same
    // asset folder.
    engine::assets::set_folder(opts->asset_dir);
    if (opts->check_content) {
        auto dir = opts->content_dir.empty() ? content::default_content_dir() : std::filesystem::path(opts->content_dir);
        auto faults = content::check_all_content(dir);
        for (const auto& f : faults) std::fprintf(stderr, "%s\n", f.c_str());
        std::printf("content check: %zu fault%s in %s\n", faults.size(), faults.size() == 1 ? "" : "s", dir.c_str());
        return faults.empty() ? 0 : 1;
    }
    engine::log_control::set_echo(true);  // diagnostics on standard error; results on standard output
    engine::log_control::set_verbose(opts->verbose);
    runtime game(*opts, make_host);
    return game.run();
}

}  // namespace app
