// What a marksman's HUD costs a mission frame: level 1 under way, the plain view beside the
// scope with its drift, the range readout that casts the crosshair's ray every frame and two
// hit arcs and an edge marker kept showing; and a frame of a kill-cam's flight, the HUD put
// away but for "TAP TO SKIP", beside a plain frame of the same mission.
#include <benchmark/benchmark.h>

#include "content/scenes/scene_templates.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "mission/GameManager.hpp"
#include "mission/incoming_fire_display.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/golden_effect_controller.hpp"
#include "rifle/scope_optics.hpp"

namespace {

constexpr float dt = 1.0f / 60;

// Level 1 under way; the soldiers stand still (nothing is alarmed), so every frame is alike.
struct mission {
    engine::world w{3};
    game::Gun* gun = nullptr;
    engine::object* shooters[2] = {};
    mission() {
        engine::log_control::set_echo(false);
        engine::add_standard_services(w, {});
        content::register_scenes(w);
        game::GameManager::level_no = 1;
        w.scenes().load("1");
        frames(2);
        w.find("start_panel/start_btn")->get<engine::button>()->click();
        frames(60);
        gun = w.find_of_type<game::Gun>();
        engine::vec3 eye = engine::camera::main()->owner().position();
        for (int i = 0; i < 2; ++i) {
            shooters[i] = &w.create("shooter");
            shooters[i]->set_position(eye + engine::vec3{i ? 60.0f : -60.0f, 0, i ? -40.0f : 30.0f});
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(dt);
    }
    void look_through_the_scope() {
        gun->Zoom();
        if (engine::object* s = w.find("zoom_slider")) s->get<engine::slider>()->set_value(game::scope_optics::slider_start);
        frames(10);
    }
    // Two arcs and a marker, kept fresh so that they show on every frame measured.
    void under_fire() {
        for (engine::object* s : shooters) game::incoming_fire_display::hit_from(w, s->self(), s->position());
        game::incoming_fire_display::fired_from(w, shooters[0]->self(), shooters[0]->position());
    }
    void fire_kill_cam(engine::object& target) {
        const engine::object* original = w.find_template(content::golden_bullet_template_name);
        engine::object& b = w.instantiate(*original, w.find_with_tag(game::tag::Player)->position(), engine::quat::identity());
        b.send(game::msg::set_final_target, target.position());
        b.send(game::msg::set_final_gb, target.self());
        frames(3);
    }
    void play_out() {
        for (int i = 0; i < 2000 && game::golden_effect_controller::is_golden_bullet; ++i) w.step(dt);
    }
};

void plain_mission_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) m.frames(1);
}
BENCHMARK(plain_mission_frame)->Unit(benchmark::kMicrosecond);

void scope_sway_range_arcs_frame(benchmark::State& state) {
    mission m;
    m.look_through_the_scope();
    int n = 0;
    for (auto _ : state) {
        if (n++ % 30 == 0) m.under_fire();
        m.frames(1);
    }
}
BENCHMARK(scope_sway_range_arcs_frame)->Unit(benchmark::kMicrosecond);

void kill_cam_hidden_hud_frame(benchmark::State& state) {
    mission m;
    engine::object& target = m.w.create("target");
    target.set_tag(game::tag::Enemy);  // takes no damage: every kill-cam plays the same
    target.set_position(m.w.find_with_tag(game::tag::Player)->position() + engine::vec3{0, 0, 120});
    for (auto _ : state) {
        state.PauseTiming();
        m.fire_kill_cam(target);
        state.ResumeTiming();
        m.frames(1);
        state.PauseTiming();
        m.play_out();
        state.ResumeTiming();
    }
}
BENCHMARK(kill_cam_hidden_hud_frame)->Iterations(150)->Unit(benchmark::kMicrosecond);

}  // namespace
