// sniper: the game. See README.md for the flags.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runtime.hpp"
#include "engine/core/log.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = app::parse_options(args, error);
    if (!opts) {
        std::fprintf(stderr, "sniper: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (opts->help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    engine::log_control::set_echo(true);  // diagnostics on standard error; results on standard output
    app::runtime game(*opts);
    return game.run();
}
