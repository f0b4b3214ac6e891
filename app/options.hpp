#pragma once
// The sniper command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct options {
    bool headless = false;
    std::uint64_t seed = 1;
    std::string data_dir;       // empty: the platform's per-user data folder
    std::uint64_t frames = 0;   // 0: no limit
    std::optional<int> level;   // start in the mission scene on this global level
    std::optional<int> contract;  // start in the mission scene on this contract (1 and up)
    std::string exec_file;      // console commands, one a line
    bool autoplay = false;
    int missions = 0;           // the built-in player from the menu stops after this many (0: no limit)
    std::string screenshot;     // PNG written after the last frame
    bool check_content = false;
    std::string content_dir;    // empty: the data folder the build knows
    std::string date;           // YYYY-MM-DD: the UTC date the run sees (empty: the clock's)
    std::string asset_dir;      // one folder for every data file (a phone's unpacked assets)
    bool verbose = false;       // echo the debug lines too
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<options> parse_options(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace app
