// What a marksman's HUD costs a mission frame: level 1 under way, the plain view beside the
// still scope (its overlay and the range readout that casts the crosshair's ray every frame) and
// the scope with its drift and two hit arcs and an edge marker kept showing. (A kill-cam's frame, its HUD put away but for
// "TAP TO SKIP", is kill_cam_bench's kill_cam_flight_frame.)
#include <benchmark/benchmark.h>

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
#include "mission/sway_setting.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/scope_optics.hpp"

namespace {

constexpr float dt = 1.0f / 60;

// Level 1 under way; the soldiers stand still (nothing is alarmed), so every frame is alike.
struct mission {
    engine::world w{3};
    game::Gun* gun = nullptr;
    engine::object* shooters[2] = {};
    explicit mission(bool sway = true) {
        engine::log_control::set_echo(false);
        engine::add_standard_services(w, {});
        engine::store_of(w).set_text(game::sway_setting::key, sway ? "yes" : "no");
        content::register_scenes(w);
        game::GameManager::level_no = 1;
        w.scenes().load("1");
        frames(2);
        w.find("start_panel/start_btn")->get<engine::button>()->click();
        frames(60);
        gun = w.find_of_type<game::Gun>();
        // One shooter behind the eye (his shots leave an edge marker), one off to the right.
        const engine::object& eye = engine::camera::main()->owner();
        engine::vec3 ahead = engine::normalize(engine::vec3{eye.forward().x, 0, eye.forward().z});
        engine::vec3 right{ahead.z, 0, -ahead.x};
        const engine::vec3 places[] = {eye.position() - ahead * 50.0f + right * 10.0f, eye.position() + right * 60.0f};
        for (int i = 0; i < 2; ++i) {
            shooters[i] = &w.create("shooter");
            shooters[i]->set_position(places[i]);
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
};

void plain_mission_frame(benchmark::State& state) {
    mission m;
    for (auto _ : state) m.frames(1);
}
BENCHMARK(plain_mission_frame)->Unit(benchmark::kMicrosecond);

// The scope alone: its overlay and the range readout, no drift (the setting off), no arcs.
void scope_still_frame(benchmark::State& state) {
    mission m(false);
    m.look_through_the_scope();
    for (auto _ : state) m.frames(1);
}
BENCHMARK(scope_still_frame)->Unit(benchmark::kMicrosecond);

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

}  // namespace
