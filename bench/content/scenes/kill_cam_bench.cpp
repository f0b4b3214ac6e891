// What a kill-cam costs the mission's frames: the frame it starts in (the bullet and its camera
// copied, the enemies told to hold still), a frame of its flight and the frame a player's skip
// ends it in, each beside a plain frame of the same mission; and the radio voice's handling of
// one line, alone and in the mission with its subtitle laid out on the HUD.
#include <benchmark/benchmark.h>

#include "audio/interactive_sound_player.hpp"
#include "content/scenes/scene_templates.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/subtitle_display.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace {

constexpr float dt = 1.0f / 60;

// Level 1 under way, with a target for the golden bullet that takes no damage, so every
// kill-cam plays the same.
struct mission {
    engine::world w{3};
    engine::object* target = nullptr;
    explicit mission(bool subtitles = true) {
        engine::log_control::set_echo(false);
        engine::add_standard_services(w, {});
        engine::store_of(w).set_text(game::subtitle_display::setting_key, subtitles ? "yes" : "no");
        content::register_scenes(w);
        game::GameManager::level_no = 1;
        w.scenes().load("1");
        frames(2);
        w.find("start_panel/start_btn")->get<engine::button>()->click();
        frames(60);
        target = &w.create("target");
        target->set_tag(game::tag::Enemy);
        target->set_position(w.find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 120});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(dt);
    }
    void fire() {
        const engine::object* original = w.find_template(content::golden_bullet_template_name);
        engine::object& b = w.instantiate(*original, w.find_with_tag(game::tag::Player)->position(), engine::quat::identity());
        b.send(game::msg::set_final_target, target->position());
        b.send(game::msg::set_final_gb, target->self());
    }
    // A kill-cam a few frames into its flight.
    void fire_in_flight() {
        fire();
        frames(3);
    }
    void play_out() {
        for (int i = 0; i < 2000 && game::golden_effect_controller::is_golden_bullet; ++i) w.step(dt);
    }
};

void mission_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) m.frames(1);
}
BENCHMARK(mission_frame)->Unit(benchmark::kMicrosecond);

void kill_cam_start_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) {
        m.fire();
        m.frames(1);
        state.PauseTiming();
        m.play_out();
        state.ResumeTiming();
    }
}
BENCHMARK(kill_cam_start_frame)->Iterations(150)->Unit(benchmark::kMicrosecond);

void kill_cam_flight_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) {
        state.PauseTiming();
        m.fire_in_flight();
        state.ResumeTiming();
        m.frames(1);
        state.PauseTiming();
        m.play_out();
        state.ResumeTiming();
    }
}
BENCHMARK(kill_cam_flight_frame)->Iterations(150)->Unit(benchmark::kMicrosecond);

void kill_cam_skip_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) {
        state.PauseTiming();
        m.fire_in_flight();
        state.ResumeTiming();
        game::kill_cam_skip::skip_running(m.w);
        m.frames(1);
    }
}
BENCHMARK(kill_cam_skip_frame)->Iterations(150)->Unit(benchmark::kMicrosecond);

// One voice line asked for by name: a take drawn and started on the source. Arg 1 keeps the
// diagnostic log on (in memory), arg 0 has it off as the shipped game does.
void voice_line_event(benchmark::State& state) {
    engine::world w{3};
    w.add_service<engine::audio_mixer>(w, engine::audio_output::silent);
    engine::object& o = w.create("radio");
    o.add<engine::audio_source>();
    auto& p = o.add<game::interactive_sound_player>();
    auto clip = std::make_shared<engine::audio_clip>("line", 44100, 1, std::vector<float>(4410, 0.1f));
    p.you_are_spotted = {clip, clip, clip};
    w.step(dt);
    engine::log_control::set_echo(false);
    engine::log_control::set_enabled(state.range(0) != 0);
    int n = 0;
    for (auto _ : state) {
        w.send(o, game::msg::play_you_spotted);
        if (++n == 64) {  // the source's one-shots are let go now and then, as frames would
            state.PauseTiming();
            o.get<engine::audio_source>()->stop();
            n = 0;
            state.ResumeTiming();
        }
    }
    engine::log_control::set_enabled(true);
}
BENCHMARK(voice_line_event)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// The same line in the mission, log off: arg 1 with the subtitle found, measured and shown on
// the HUD, arg 0 with the subtitles turned off.
void voice_line_in_mission(benchmark::State& state) {
    mission m(state.range(0) != 0);
    engine::object* radio = m.w.find_with_tag(game::tag::interactive_sound);
    engine::log_control::set_enabled(false);
    int n = 0;
    for (auto _ : state) {
        m.w.send(*radio, game::msg::play_you_spotted);
        if (++n == 64) {
            state.PauseTiming();
            radio->get<engine::audio_source>()->stop();
            n = 0;
            state.ResumeTiming();
        }
    }
    engine::log_control::set_enabled(true);
}
BENCHMARK(voice_line_in_mission)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
