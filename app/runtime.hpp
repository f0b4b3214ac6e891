#pragma once
// Puts the game together: the world with its services, the progress store, the scenes, and
// the driver (headless or desktop) that runs the frames; a mission run ends with one JSON line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/game_main.hpp"
#include "app/mission_actions.hpp"
#include "app/options.hpp"
#include "engine/core/world.hpp"
#include "engine/render/text_fonts.hpp"

namespace engine {
class desktop_driver;
}

namespace app {

class runtime {
public:
    explicit runtime(const options& o, const host_maker& make_host = {});
    ~runtime();
    int run();

private:
    void add_services(const host_maker& make_host);
    bool is_mission_run() const;
    bool starts_in_mission() const { return options_.level.has_value() || options_.contract.has_value(); }
    int refuse_unloadable_mission();
    void frame();
    bool frame_limit_reached() const;
    void play_to_end();
    void play_from_menu();
    int run_headless();
    int run_script();
    int run_screenshot();
    int run_desktop();
    void report();
    mission_actions::hooks console_hooks();
    std::string screenshot(const std::string& file);

    options options_;
    engine::world world_;
    std::function<void()> step_frame_;  // the driver's frame; empty: a headless frame
    engine::desktop_driver* window_ = nullptr;  // the open window, if any
    // Without a window, a run that may take screenshots measures its labels with the fonts the
    // pictures draw them in, as the window would.
    std::unique_ptr<engine::text_fonts> fonts_;
    std::uint64_t frames_ = 0;
    bool reported_ = false;  // the built-in player from the menu has printed each mission's line
};

}  // namespace app
