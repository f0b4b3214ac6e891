// A screenshot taken by the console while the game runs in its window (SDL's offscreen driver
// here): the picture of the window's own frame, and the game plays on after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "app/options.hpp"
#include "app/runtime.hpp"

namespace {

TEST(window_screenshot, reads_the_windows_frame_and_the_game_goes_on) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("sniper_window_screenshot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path first = dir / "first.png", second = dir / "second.png";
    {
        std::ofstream script(dir / "shots.txt");
        script << "start\nframes 3\nscreenshot " << first.string() << "\nframes 3\nscreenshot " << second.string()
               << "\nframes 2\nquit\n";
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);  // asked for: a window nobody sees
    app::options o;
    o.level = 1;
    o.exec_file = (dir / "shots.txt").string();
    o.data_dir = (dir / "data").string();
    app::runtime game(o);
    EXPECT_EQ(game.run(), 0);
    // A mission view at 1280x720 is far more than a blank picture's few hundred bytes.
    for (const fs::path& p : {first, second}) {
        ASSERT_TRUE(fs::exists(p)) << p;
        EXPECT_GT(fs::file_size(p), 20000u) << p;
    }
}

}  // namespace
