#pragma once
// One headless mission played to its end by the built-in player, as the mission benchmarks
// play it: the mission scene loaded on `level` in an existing world, then the player acts each
// frame until the end has shown for 75 frames (or ten minutes of play have passed).

#include <chrono>
#include <string>
#include <vector>

#include "app/autoplay.hpp"
#include "app/mission_view.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"

namespace bench {

struct mission_run {
    double game_seconds = 0, wall_seconds = 0;
    std::vector<double> frame_ms;
    std::string result;
};

inline mission_run play_mission(engine::world& w, int level) {
    using clock_type = std::chrono::steady_clock;
    game::GameManager::level_no = level;
    const double game_start = w.time().time();
    w.scenes().load("1");
    w.step(1.0f / 60);
    app::autoplay player(w);
    app::mission_view view(w);
    mission_run r;
    int after_end = 0;
    const auto start = clock_type::now();
    for (int frame = 0; frame < 60 * 60 * 10 && after_end < 75; ++frame) {
        const auto t0 = clock_type::now();
        player.act();
        w.step(1.0f / 60);
        r.frame_ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
        if (view.ended()) ++after_end;
    }
    r.wall_seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    r.game_seconds = w.time().time() - game_start;
    r.result = view.result();
    return r;
}

}  // namespace bench
