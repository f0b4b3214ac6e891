// The phone's entry point, android/app/jni/src/sdl_main.cpp, built against the desktop tree: SDL's
// glue calls SDL_main with the activity's arguments, and the game honours them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

extern "C" int SDL_main(int argc, char* argv[]);

namespace {

int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return SDL_main(static_cast<int>(args.size()), argv.data());
}

TEST(android_entry, sdl_main_runs_the_game_with_the_activitys_arguments) {
    const std::string empty = (std::filesystem::temp_directory_path() / "sniper_no_assets_here").string();
    std::filesystem::remove_all(empty);
    struct row { std::vector<std::string> args; int exit_code; };
    for (const row& r : {row{{"app_process", "--check-content"}, 0},
                         row{{"app_process", "--asset-dir", empty, "--check-content"}, 1},  // no data there
                         row{{"app_process", "--fly"}, 2}}) {
        SCOPED_TRACE(r.args.back());
        EXPECT_EQ(run(r.args), r.exit_code);
    }
}

}  // namespace
