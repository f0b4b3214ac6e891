// The menus' two figures. Headless: the wall time from the menu's first frame (on the item store,
// the last step before a mission) through the play button and the loading screen to the first
// frame of the mission scene, and how many frames that took. Desktop (SDL's offscreen driver,
// 1280x720): the frame time of the main menu and of the weapon selection with its rifle.
// Usage: menu_bench [RUNS [FRAMES]]   (20 runs, 600 frames)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/scenes/scenes.hpp"
#include "bench/offscreen_view.hpp"
#include "engine/backend/desktop.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/GameManager.hpp"

namespace {

using clock_type = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void click(engine::world& w, std::string_view path) {
    engine::object* o = w.find(path);
    if (auto* b = o ? o->get<engine::button>() : nullptr) b->click();
    else std::fprintf(stderr, "no button at %.*s\n", static_cast<int>(path.size()), path.data());
}

// One road from the store's play button to the mission's first frame: wall milliseconds, frames.
std::pair<double, int> menu_to_mission() {
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    engine::store_of(w).set_int("first_time", 1);
    game::GameManager::level_no = 1;
    w.scenes().load("main_menu");
    w.step(1.0f / 60);
    w.step(1.0f / 60);  // the menu's first frame
    w.find("main_menu_panel")->set_active(false);
    w.find("Canvas")->find_child("store_panel")->set_active(true);
    w.step(1.0f / 60);
    auto t0 = clock_type::now();
    click(w, "store_panel/play_btn");
    int frames = 0;
    while (w.scenes().active_name() != "1" && frames < 600) {
        w.step(1.0f / 60);
        ++frames;
    }
    w.step(1.0f / 60);  // the mission's first frame
    ++frames;
    return {std::chrono::duration<double, std::milli>(clock_type::now() - t0).count(), frames};
}

double frame_p50(engine::world& w, engine::desktop_driver& driver, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = clock_type::now();
        driver.frame(1.0f / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
    }
    (void)w;
    return median(ms);
}

int desktop_frames(int frames) {
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    engine::store_of(w).set_int("first_time", 1);
    w.scenes().load("main_menu");
    auto view = bench::open_offscreen_view(w);
    if (!view) return 1;
    engine::desktop_driver& driver = *view;
    for (int i = 0; i < 10; ++i) driver.frame(1.0f / 60);
    std::printf("main menu frame at 1280x720: p50 %.2f ms over %d frames\n", frame_p50(w, driver, frames), frames);
    w.find("main_menu_panel")->set_active(false);
    w.find("Canvas")->find_child("Weapon_Selection")->set_active(true);
    for (int i = 0; i < 10; ++i) driver.frame(1.0f / 60);
    std::printf("weapon selection frame at 1280x720: p50 %.2f ms over %d frames\n", frame_p50(w, driver, frames), frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    engine::log_control::set_echo(false);
    std::vector<double> ms;
    int road_frames = 0;
    for (int i = 0; i < runs; ++i) {
        auto [wall, n] = menu_to_mission();
        ms.push_back(wall);
        road_frames = n;
    }
    std::printf("store play to the mission's first frame, headless: median %.1f ms over %d runs, %d frames\n", median(ms),
                runs, road_frames);
    return desktop_frames(frames);
}
