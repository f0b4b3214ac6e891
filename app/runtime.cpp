#include "app/runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/console.hpp"
#include "app/desktop_controls.hpp"
#include "app/in_game_console.hpp"
#include "app/menu_player.hpp"
#include "app/mission_actions.hpp"
#include "app/mission_view.hpp"
#include "app/desktop_host.hpp"
#include "app/world_state.hpp"
#include "content/level_table.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/desktop.hpp"
#include "engine/backend/headless.hpp"
#include "engine/backend/platform_places.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderer.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_hooks.hpp"

namespace app {
namespace {

constexpr float headless_frame_time = 1.0f / 60.0f;
// A mission run stops this long after its end reached the HUD (the end mode comes 1 s later).
constexpr int frames_after_end = 75;
// Without --frames, a headless mission gives up after ten minutes of play.
constexpr std::uint64_t default_mission_frames = 60ull * 60 * 10;

// A level the tables do not have is played as the game plays a level past the last: level 1.
// The command line says so, so a player who asked for it knows what he sees.
void tell_the_level_played(int asked) {
    const int played = content::mission_level(content::scene_content());
    if (played != asked)
        std::fprintf(stderr, "sniper: there is no level %d (the levels run from 1 to %d); level %d is played instead\n", asked,
                     content::level_count, played);
}

}  // namespace

runtime::runtime(const options& o, const host_maker& make_host) : options_(o), world_(o.seed) { add_services(make_host); }

runtime::~runtime() = default;

void runtime::add_services(const host_maker& make_host) {
    engine::service_options s;
    s.headless = options_.headless;
    s.data_dir = options_.data_dir.empty() ? engine::default_data_folder() : options_.data_dir;
    s.host = make_host ? make_host(world_) : std::make_unique<desktop_host>(world_, !options_.headless);
    engine::add_standard_services(world_, std::move(s));
    if (!options_.date.empty())
        if (auto* app = world_.service<engine::application>()) app->set_date(engine::application::parse_date(options_.date));
    if (!options_.content_dir.empty()) content::set_scene_content_dir(options_.content_dir);
    content::register_scenes(world_);
}

bool runtime::is_mission_run() const {
    return starts_in_mission() || options_.autoplay || !options_.exec_file.empty();
}

int runtime::run() {
    if (options_.level) game::GameManager::level_no = *options_.level;
    if (options_.contract) game::GameManager::contract_no = *options_.contract;
    if (options_.level && !options_.contract) tell_the_level_played(*options_.level);
    if (!options_.screenshot.empty() && !is_mission_run()) return run_screenshot();
    if (options_.headless && starts_in_mission())
        if (int code = refuse_unloadable_mission(); code != 0) return code;
    const bool windowless = options_.headless || !options_.screenshot.empty();
    if (windowless && (!options_.screenshot.empty() || !options_.exec_file.empty()))
        fonts_ = std::make_unique<engine::text_fonts>();
    world_.scenes().load(starts_in_mission() ? "1" : "main_menu");
    if (windowless) {
        frame();  // the scene is in place at the end of the first frame
        if (!starts_in_mission()) frame();  // and the menu has shown its first panels after the second
        return run_headless();
    }
    return run_desktop();
}

// A mission whose level data could not be loaded has no result to report: its faults, and an
// exit status that says it failed.
int runtime::refuse_unloadable_mission() {
    const std::vector<std::string> failures = content::mission_load_failures();
    if (failures.empty()) return 0;
    if (game::GameManager::contract_no != 0)
        std::fprintf(stderr, "sniper: contract %d cannot be played: its data could not be loaded\n",
                     game::GameManager::contract_no);
    else
        std::fprintf(stderr, "sniper: level %d cannot be played: its data could not be loaded\n",
                     game::GameManager::current_level());
    for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
    return 1;
}

void runtime::frame() {
    if (step_frame_) step_frame_();
    else world_.step(headless_frame_time);
    ++frames_;
}

bool runtime::frame_limit_reached() const {
    std::uint64_t missions = static_cast<std::uint64_t>(std::max(1, options_.missions));
    std::uint64_t cap = options_.frames ? options_.frames : (is_mission_run() ? default_mission_frames * missions : 0);
    return (cap && frames_ >= cap) || world_.quit_requested();
}

void runtime::play_to_end() {
    mission_view view(world_);
    autoplay player(world_);
    int after_end = 0;
    while (!frame_limit_reached() && after_end < frames_after_end) {
        player.act();
        frame();
        if (view.ended()) ++after_end;
    }
}

// The built-in player from the menu: through the menus to the next open level, the mission to
// its end (one JSON line each), then on from the end panel, until --missions are played.
void runtime::play_from_menu() {
    mission_view view(world_);
    autoplay player(world_);
    menu_player menus(world_, [this] { frame(); });
    int played = 0;
    int after_end = 0;
    engine::handle mission;  // the HUD of the mission being played
    while (!frame_limit_reached() && (options_.missions == 0 || played < options_.missions)) {
        const game::InGameGUI* hud = view.hud();
        engine::handle now = hud ? hud->owner().self() : engine::handle{};
        if (now != mission) after_end = 0;
        mission = now;
        if (!hud) {
            if (!menus.act()) frame();
            continue;
        }
        if (after_end >= frames_after_end) {
            if (after_end == frames_after_end) {
                report();
                ++played;
                ++after_end;
            }
            if ((options_.missions == 0 || played < options_.missions) && !menus.leave_mission()) frame();
            continue;
        }
        player.act();
        frame();
        if (view.ended()) ++after_end;
    }
    // A mission still under way when the run stops is reported at the end like any other run.
    reported_ = played > 0 && (!view.hud() || after_end > frames_after_end);
}

int runtime::run_headless() {
    if (!options_.exec_file.empty()) {
        int code = run_script();
        if (code != 0) return code;
    } else if (options_.autoplay) {
        if (starts_in_mission()) play_to_end();
        else play_from_menu();
    } else {
        while (!frame_limit_reached()) frame();
    }
    if (!options_.screenshot.empty()) {
        std::string problem = screenshot(options_.screenshot);
        if (!problem.empty()) {
            std::fprintf(stderr, "sniper: %s\n", problem.c_str());
            return 1;
        }
    }
    if (is_mission_run() && !reported_) report();
    return 0;
}

int runtime::run_script() {
    std::ifstream in(options_.exec_file);
    if (!in) {
        std::fprintf(stderr, "sniper: cannot read %s\n", options_.exec_file.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    parse_error error{0, {}};
    auto script = parse_script(text.str(), error);
    if (!script) {
        std::fprintf(stderr, "%s: line %d: %s\n", options_.exec_file.c_str(), error.line, error.why.c_str());
        return 2;
    }
    mission_actions actions(world_, console_hooks());
    console con(world_, engine::store_of(world_), actions);
    return con.run(*script) == console_result::failed_expectation ? 3 : 0;
}

// What the console's commands use of the running game: frames, the built-in player, pictures.
mission_actions::hooks runtime::console_hooks() {
    mission_actions::hooks hooks;
    hooks.frame = [this] { frame(); };
    hooks.play_to_end = [this] { play_to_end(); };
    hooks.screenshot = [this](const std::string& f) { return screenshot(f); };
    hooks.out_of_frames = [this] { return frame_limit_reached(); };
    return hooks;
}

// One JSON line with the mission's outcome.
void runtime::report() {
    mission_view view(world_);
    // A contract's line names it before the level whose rules it played by.
    if (game::GameManager::contract_no != 0) std::printf("{\"contract\":%d,", game::GameManager::contract_no);
    else std::printf("{");
    std::printf("\"level\":%d,\"result\":\"%s\",\"kills\":%d,\"coins\":%d,\"damage\":%g,\"vehicles\":%d,\"kill_cams\":%d,"
                "\"frames\":%llu,\"seed\":%llu,\"state\":\"%s\"}\n",
                game::GameManager::current_level(), view.result().c_str(), view.kills(), view.coins(),
                static_cast<double>(view.damage()), game::GameManager::heli_destroyed + game::GameManager::humvee_destroyed,
                view.kill_cams(), static_cast<unsigned long long>(frames_),
                static_cast<unsigned long long>(options_.seed), world_state_hash(world_).c_str());
    std::fflush(stdout);
}

// Draws the world as it stands and writes the picture: into the open window when there is one
// (a second context beside it would take the window's GPU state down with it), else into an
// offscreen context.
std::string runtime::screenshot(const std::string& file) {
    if (window_) return window_->save_screenshot(file) ? std::string{} : "could not write the screenshot " + file;
    engine::offscreen_options o;
    o.frames = 1;
    if (auto* ui = world_.service<engine::ui_system>()) o.canvas = &ui->draw_list();
    if (!engine::render_offscreen(world_, file, o)) return "could not write the screenshot " + file;
    return {};
}

// --screenshot without a mission: the level's environment alone, or the menu.
int runtime::run_screenshot() {
    world_.scenes().load("main_menu");
    std::uint64_t frames = options_.frames ? options_.frames : 1;
    engine::offscreen_options o;
    o.frames = frames;
    if (auto* ui = world_.service<engine::ui_system>()) o.canvas = &ui->draw_list();
    return engine::render_offscreen(world_, options_.screenshot, o) ? 0 : 1;
}

int runtime::run_desktop() {
    engine::desktop_options o;
    if (auto* ui = world_.service<engine::ui_system>()) o.canvas = &ui->draw_list();
    engine::desktop_driver driver(world_, o);
    if (!driver.open()) {
        std::fprintf(stderr, "sniper: no window could be opened; try --headless\n");
        return 1;
    }
    // The console's commands run between frames; those that take time run whole frames.
    engine::object& holder = world_.create("in_game_console");
    world_.keep_on_load(holder);
    auto& typed = holder.add<in_game_console>();
    holder.add<desktop_controls>();
    step_frame_ = [&] { driver.frame(headless_frame_time); };
    window_ = &driver;
    mission_actions actions(world_, console_hooks());
    console con(world_, engine::store_of(world_), actions);
    if (!options_.exec_file.empty() || options_.autoplay) frame();  // the scene is in place after one frame
    if (!options_.exec_file.empty()) {
        if (int code = run_script(); code != 0) return code;
    } else if (options_.autoplay) {
        if (starts_in_mission()) play_to_end();
        else play_from_menu();
    }
    driver.run([&] {
        if (auto line = typed.take_line()) {
            std::string answer = con.run_interactive(*line);
            engine::log_debug("console: " + *line + ": " + answer);  // what the player read
            typed.show(answer);
        }
        return options_.frames && world_.time().frame_count() >= options_.frames;
    });
    step_frame_ = nullptr;
    window_ = nullptr;
    return 0;
}

}  // namespace app
