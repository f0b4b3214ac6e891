// Riflemen added to a running mission from the game's own template, alarmed so they run to
// cover and fire at the player (who is kept alive), on the busiest level's ground. Reports the
// logic time of a frame (median and 99th percentile) at 50, 100, 200 and 400 added soldiers,
// with the median of Detour's own crowd update in the same frames and the logic's multiple of it.
// Usage: infantry_bench [LEVEL [SECONDS]]  (level 90, 20 s of play per count by default, after
// a second that is not counted)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/autoplay.hpp"
#include "enemies/dest_positions.hpp"
#include "enemies/target_properties.hpp"
#include "app/mission_view.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"
#include "survival/player_damage_controller.hpp"

namespace {

using clock_type = std::chrono::steady_clock;
constexpr float frame = 1.0f / 60;
constexpr int warm_up_frames = 60;

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(p * (v.size() - 1) + 0.5))];
}

// Low cover for every added soldier, scattered around the level's own firing positions, so each
// finds a place to fire from (nobody has taken one yet: the level's soldiers are still calm).
void add_cover(engine::world& w, int count) {
    engine::object* group = w.find_with_tag("dest_pos");
    auto* table = group ? group->get<game::dest_positions>() : nullptr;
    if (!table || table->dest_pos.empty()) return;
    std::size_t own = table->dest_pos.size();
    for (int i = 0; i < count; ++i) {
        const engine::object* near = table->dest_pos[static_cast<std::size_t>(i) % own].get();
        if (!near) continue;
        engine::object& p = w.create("added_cover_" + std::to_string(i), group);
        p.set_position(near->position() + engine::vec3{w.rng().range(-4.0f, 4.0f), 0, w.rng().range(-4.0f, 4.0f)});
        p.add<game::target_properties>().is_blocker = true;
        table->dest_pos.push_back(p.self());
    }
}

// The level, started, with `count` more riflemen at its spawn points, every one alarmed.
bool set_up(engine::world& w, int level, int count) {
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    game::GameManager::level_no = level;
    w.scenes().load("1");
    w.step(frame);
    app::autoplay starter(w);
    app::mission_view view(w);
    for (int i = 0; i < 120 && (!view.hud() || view.hud()->Mode != game::InGameGUI::mode_playing); ++i) {
        starter.act();
        w.step(frame);
    }
    const engine::object* rifleman = w.find_template("rifleman");
    engine::object* env = w.find_with_tag("env");
    const auto* spawns = env ? env->get<game::array_start_pos>() : nullptr;
    if (!rifleman || !spawns || spawns->array_enemy_pos.empty()) return false;
    add_cover(w, count);
    for (int i = 0; i < count; ++i) {
        const engine::object* at = spawns->array_enemy_pos[static_cast<std::size_t>(i) % spawns->array_enemy_pos.size()].get();
        if (!at) continue;
        engine::vec3 offset{w.rng().range(-3.0f, 3.0f), 0, w.rng().range(-3.0f, 3.0f)};
        w.instantiate(*rifleman, at->position() + offset, engine::quat::identity()).send(engine::intern("start_shooting"));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Google Benchmark's flags (the README's loop passes them to every benchmark) are left alone.
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--", 0) != 0) args.push_back(argv[i]);
    int level = !args.empty() ? std::atoi(args[0]) : 90;
    float seconds = args.size() > 1 ? static_cast<float>(std::atof(args[1])) : 20;
    engine::log_control::set_echo(false);
    engine::log_control::set_enabled(false);
    for (int count : {50, 100, 200, 400}) {
        engine::world w(1);
        if (!set_up(w, level, count)) {
            std::printf("level %d: no rifleman template or spawn points\n", level);
            return 1;
        }
        app::mission_view view(w);
        std::vector<double> ms, detour_ms;
        auto* nav = w.service<engine::navigation>();
        int frames = static_cast<int>(seconds / frame);
        for (int i = 0; i < warm_up_frames; ++i) w.step(frame);  // the alarm's first paths
        for (int i = 0; i < frames; ++i) {
            if (auto* health = view.player_health()) health->overall_damage = 0;  // he stays the target
            double crowd_before = nav ? nav->crowd_seconds() : 0;
            auto t0 = clock_type::now();
            w.step(frame);
            ms.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
            detour_ms.push_back(((nav ? nav->crowd_seconds() : 0) - crowd_before) * 1000);
        }
        auto live = w.find_all_with_tag("enemy_soldier").size();
        auto bullets = w.find_all_with_tag("enemy_bullet").size();
        std::printf("level %d, %3d riflemen added (%zu soldiers alive, %zu bullets in flight at the end): "
                    "logic p50 %.3f ms, p99 %.3f ms; Detour's crowd p50 %.3f ms (logic %.2fx of it)\n",
                    level, count, live, bullets, percentile(ms, 0.5), percentile(ms, 0.99), percentile(detour_ms, 0.5),
                    percentile(ms, 0.5) / std::max(percentile(detour_ms, 0.5), 1e-9));
    }
    return 0;
}
