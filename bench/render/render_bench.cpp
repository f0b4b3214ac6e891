// The reference mission view at 1280x720 in the offscreen context: ground, cover, 12 soldiers,
// a humvee, a helicopter, dusk sky with fog, and a HUD of images and text. Each iteration draws
// one frame and waits for it (a one-pixel read-back). Set SNIPER_BENCH_SHOT=file.png to keep
// a picture of the view.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/backend/desktop.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/draw_list.hpp"

namespace {

using namespace engine;

// Positions are in the soldier's own space with the feet at y 0: the leg boxes are 0.8 tall and
// centred at 0.4, so they reach from 0 to 0.8. `at` is therefore the point on the ground. One
// soldier is seven primitives.
void add_soldier(world& w, vec3 at) {
    object& s = w.create("soldier");
    s.set_position(at);
    const color cloth{0.30f, 0.36f, 0.22f, 1}, skin{0.85f, 0.66f, 0.52f, 1};
    add_primitive(s, primitive::capsule, {0, 1.1f, 0}, {0.5f, 0.45f, 0.35f}, cloth);
    add_primitive(s, primitive::sphere, {0, 1.75f, 0}, vec3::one() * 0.28f, skin);
    add_primitive(s, primitive::box, {-0.13f, 0.4f, 0}, {0.16f, 0.8f, 0.18f}, cloth);
    add_primitive(s, primitive::box, {0.13f, 0.4f, 0}, {0.16f, 0.8f, 0.18f}, cloth);
    add_primitive(s, primitive::box, {-0.32f, 1.2f, 0.1f}, {0.12f, 0.6f, 0.12f}, cloth);
    add_primitive(s, primitive::box, {0.32f, 1.2f, 0.1f}, {0.12f, 0.6f, 0.12f}, cloth);
    add_primitive(s, primitive::box, {0.2f, 1.25f, 0.45f}, {0.06f, 0.08f, 0.9f}, {0.1f, 0.1f, 0.1f, 1});
}

void add_humvee(world& w, vec3 at) {
    object& v = w.create("humvee");
    v.set_position(at);
    v.set_euler_angles({0, 35, 0});
    const color paint{0.55f, 0.50f, 0.36f, 1}, tyre{0.08f, 0.08f, 0.08f, 1};
    add_primitive(v, primitive::box, {0, 0.9f, 0}, {2.2f, 0.8f, 4.6f}, paint);
    add_primitive(v, primitive::box, {0, 1.6f, -0.3f}, {2.0f, 0.7f, 2.2f}, paint);
    // The two loops give the four corners. The wheel is 0.9 across and centred at 0.45, so it just
    // touches the ground, and the 90 degrees about z turn the cylinder's axis to lie across the
    // vehicle.
    for (float x : {-1.05f, 1.05f})
        for (float z : {-1.5f, 1.5f})
            add_primitive(v, {primitive::cylinder, {x, 0.45f, z}, {0.9f, 0.15f, 0.9f}, tyre, {0, 0, 90}, "wheel"});
}

void add_helicopter(world& w, vec3 at) {
    object& h = w.create("helicopter");
    h.set_position(at);
    const color body{0.25f, 0.30f, 0.25f, 1};
    // The quarter turn about x lays the upright capsule along z, in line with the tail boom and
    // the skids.
    add_primitive(h, {primitive::capsule, {0, 0, 0}, {1.6f, 1.6f, 2.4f}, body, {90, 0, 0}, "body"});
    add_primitive(h, primitive::box, {0, 0.3f, -4.0f}, {0.3f, 0.4f, 4.0f}, body);
    add_primitive(h, primitive::box, {0, 1.7f, 0}, {9.0f, 0.05f, 0.4f}, {0.1f, 0.1f, 0.1f, 1});
    add_primitive(h, primitive::box, {-0.7f, -1.3f, 0}, {0.1f, 0.1f, 3.0f}, {0.1f, 0.1f, 0.1f, 1});
    add_primitive(h, primitive::box, {0.7f, -1.3f, 0}, {0.1f, 0.1f, 3.0f}, {0.1f, 0.1f, 0.1f, 1});
}

void build_scene(world& w) {
    // The settings belong to the world, and mission_view_frame changes them through the same call
    // to take the sky away again.
    auto& s = render_settings::of(w);
    s.set_skybox(material::sky(sky_preset::dusk));
    s.ambient_light = {0.55f, 0.45f, 0.42f, 1};
    s.fog = true;
    s.fog_color = {0.75f, 0.52f, 0.40f, 1};
    s.fog_density = 0.006f;
    object& cam = w.create("Main Camera");
    cam.set_tag("MainCamera");
    cam.set_position({0, 3, -8});
    cam.set_euler_angles({6, 0, 0});
    cam.add<camera>();
    object& ground = w.create("ground");
    add_primitive(ground, primitive::plane, {0, 0, 40}, {20, 1, 20}, {0.45f, 0.40f, 0.30f, 1});
    for (int i = 0; i < 16; ++i) {
        // Two rows of eight, by integer division: i = 10 gives column 2 and row 1, so x = (2 - 4)
        // * 9 = -18 and z = 20 + 25 = 45.
        float x = static_cast<float>((i % 8) - 4) * 9.0f, z = 20.0f + static_cast<float>(i / 8) * 25.0f;
        // Heights cycle through 3, 5 and 7 about a fixed centre of 1.5, so the tops stand at 3, 4
        // and 5.
        add_primitive(ground, primitive::box, {x, 1.5f, z}, {3, 3 + static_cast<float>(i % 3) * 2, 3}, {0.6f, 0.58f, 0.52f, 1});
    }
    // Two ranks of six: x runs from -12 to 8 in steps of 4, and z is 15 for the first six and 27
    // for the rest.
    for (int i = 0; i < 12; ++i)
        add_soldier(w, {static_cast<float>(i % 6 - 3) * 4.0f, 0, 15.0f + static_cast<float>(i / 6) * 12.0f});
    add_humvee(w, {8, 0, 30});
    add_helicopter(w, {-10, 12, 45});
}

draw_list make_hud() {
    draw_list hud;
    // The command keeps its default type here; only label sets one. The defaults for f and amount
    // let plain rectangles leave out the fill.
    auto image = [&](screen_rect r, color c, fill_method f = fill_method::none, float amount = 1) {
        draw_command d;
        d.rect = r;
        d.tint = c;
        d.fill = f;
        d.fill_amount = amount;
        hud.commands.push_back(d);
    };
    auto label = [&](screen_rect r, const char* t, float size) {
        draw_command d;
        d.type = draw_command::kind::text;
        d.rect = r;
        d.text = t;
        d.font_size = size;
        hud.commands.push_back(d);
    };
    // The bar sits 4 units inside this backdrop on each side: 24 + 292 = 316, which is 4 short of
    // 20 + 300. Its fill of 0.7 agrees with the label's 70.
    image({20, 20, 300, 28}, {0, 0, 0, 0.5f});
    image({24, 24, 292, 20}, {0.8f, 0.1f, 0.1f, 1}, fill_method::horizontal, 0.7f);
    label({30, 20, 280, 28}, "Health 70", 20);
    label({1000, 20, 260, 40}, "Kills 3 / 12", 28);
    label({1000, 60, 260, 30}, "Coins 1250", 22);
    // The crosshair's two strokes cross at (640, 360), the middle of a 1280x720 canvas: 639 + 1
    // across and 330 + 30 down. All the rectangles here assume that size.
    image({639, 330, 2, 60}, {1, 1, 1, 0.8f});
    image({610, 359, 60, 2}, {1, 1, 1, 0.8f});
    // A step of 60 with a height of 50 leaves gaps of 10. The three labels below reuse the first
    // three rectangles, so a change here must be made there too.
    for (int i = 0; i < 5; ++i) image({1100.0f, 400.0f + static_cast<float>(i) * 60, 150, 50}, {0.1f, 0.1f, 0.1f, 0.6f});
    label({1100, 400, 150, 50}, "FIRE", 26);
    label({1100, 460, 150, 50}, "ZOOM", 26);
    label({1100, 520, 150, 50}, "RELOAD", 22);
    image({40, 560, 120, 120}, {1, 1, 1, 0.7f}, fill_method::radial, 0.6f);
    for (int i = 0; i < 5; ++i) image({200.0f + static_cast<float>(i) * 22, 660, 16, 40}, {0.9f, 0.8f, 0.2f, 1});
    // The text goes beyond ASCII, so the HUD also covers such glyphs.
    label({440, 640, 400, 50}, "加载中 ..", 30);
    return hud;
}

// Member order matters: the driver is built from w, so w comes first, and destruction runs
// backwards, so the driver goes while the world and the HUD it was given still exist.
struct reference_view {
    world w{11};
    draw_list hud = make_hud();
    // The lambda is called on the spot to fill the options inside a member initializer. Vsync is
    // off so that frame times are not rounded up to the display's refresh.
    desktop_driver driver{w, [] {
        desktop_options o;
        o.vsync = false;
        o.offscreen = true;
        return o;
    }()};
    reference_view() {
        w.add_service<input>(w);
        build_scene(w);
        // A failed open leaves the view half set up without throwing; mission_view_frame finds out
        // by testing the renderer before it draws.
        if (!driver.open()) return;
        driver.renderer()->set_keep_still_views(false);  // the same view every frame: time its drawing
        driver.renderer()->set_canvas(&hud);
        // One frame runs before any timing, so first-frame work stays out of the measured loop and
        // the screenshot has a picture to save.
        driver.frame(1.0f / 60.0f, false);
        // The shot is taken before the benchmark's arguments are applied, so it shows HUD and sky
        // in every case.
        if (const char* shot = std::getenv("SNIPER_BENCH_SHOT")) driver.renderer()->save_screenshot(shot);
    }
};

// Arguments: HUD on, sky on (off: a plain clear), so each pass's share can be read.
void mission_view_frame(benchmark::State& state) {
    reference_view view;
    renderer* r = view.driver.renderer();
    if (!r || !r->ready()) {
        state.SkipWithError("no GLES context");
        return;
    }
    // The view is built with everything on, and each argument of 0 takes one part away. The
    // indices follow ArgNames: 0 is the HUD, 1 is the sky.
    if (!state.range(0)) r->set_canvas(nullptr);
    if (!state.range(1)) render_settings::of(view.w).clear_skybox();
    for (auto _ : state) {
        r->draw_frame();
        // Without the read-back the loop could time only the handing over of commands, as the GPU
        // may finish them later.
        benchmark::DoNotOptimize(r->read_pixel(0, 0));
        view.driver.present();
    }
    state.counters["draw_calls"] = r->stats().draw_calls;
    state.counters["meshes"] = r->stats().instances;
}
// Three cases: everything, no HUD, no sky. The first time minus the second is roughly the HUD's
// share, and minus the third the sky's.
BENCHMARK(mission_view_frame)->ArgNames({"hud", "sky"})->Args({1, 1})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
