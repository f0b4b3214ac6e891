#pragma once
// The console's view of a game with nothing in it: buttons are missing, the one label reads
// "Level 3", frames are only counted (up to a limit, as --frames sets one).

#include <string>

#include "app/console.hpp"

namespace test {

class no_game : public app::console_actions {
public:
    int frames = 0;
    std::string set_level(int) override { return {}; }
    std::string press(const std::string& n) override { return "no button on " + n; }
    std::string start() override { return {}; }
    std::string fire() override { return {}; }
    std::string zoom() override { return {}; }
    std::string skip_kill_cam() override { return {}; }
    std::string slider(float) override { return {}; }
    std::string drag(float, float) override { return {}; }
    std::string aim(const std::string&) override { return {}; }
    std::string autoplay() override { return {}; }
    std::string screenshot(const std::string&) override { return {}; }
    std::string label_text(const std::string&, std::string& out) override {
        out = "Level 3";
        return {};
    }
    std::string mission_mode(int&) override { return "no mission HUD"; }
    void run_frames(int n) override { frames += n; }
    void run_seconds(float) override {}
    void quit() override {}
    bool out_of_frames() const override { return frames >= frame_limit; }
    int frame_limit = 1 << 30;
};

}  // namespace test
