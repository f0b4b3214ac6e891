// Draws the contact sheet of the game's models: the soldiers, the vehicles, the wreck, the jet
// and the barrel side by side on a plain ground under the clear noon sky, each named by its
// triangle count in the README's budgets. Usage: model_sheet PNG
#include <cstdio>
#include <string>
#include <string_view>

#include "content/templates/template_names.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/backend/desktop.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"

namespace {

using engine::vec3;

struct placed {
    std::string_view name;
    vec3 at;
    float yaw;
};

namespace n = content::template_names;
// Soldiers in front, turned to show their kit, vehicles behind them, the helicopter and the jet
// above: all in one view. The paratrooper stands as he lands, his canopy gone.
constexpr placed models[] = {
    {n::rifleman, {-3.0f, 0, 5}, 210},        {n::patrol_rifleman, {-1.5f, 0, 5}, 150}, {n::gunner, {0, 0, 5}, 195},
    {n::paratrooper, {1.5f, 0, 5}, 160},      {n::officer, {3.0f, 0, 5}, 200},          {n::explosive_barrel, {4.6f, 0, 7}, 0},
    {n::humvee, {-4.5f, 0, 13}, 140},         {n::humvee_wreck, {2.5f, 0, 13}, 220},    {n::helicopter, {-3.5f, 5.5f, 20}, 150},
    {n::jet, {5.5f, 6.0f, 22}, 120},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: model_sheet PNG\n");
        return 2;
    }
    engine::log_control::set_echo(false);
    engine::world w(1);
    engine::add_standard_services(w, {});
    content::register_templates(w);
    auto& settings = engine::render_settings::of(w);
    settings.set_skybox(engine::material::sky(engine::sky_preset::clear_noon));
    settings.ambient_light = {0.5f, 0.5f, 0.55f, 1};
    engine::object& ground = w.create("ground");
    ground.set_local_scale({80, 0.2f, 80});
    ground.set_position({0, -0.1f, 20});
    ground.add<engine::mesh_renderer>(engine::primitive::box, engine::material({0.55f, 0.52f, 0.45f, 1}));
    engine::object& eye = w.create("camera");
    eye.set_tag("MainCamera");
    auto& cam = eye.add<engine::camera>();
    cam.clear = engine::camera_clear::sky;
    cam.field_of_view = 50;
    eye.set_position({0, 2.4f, -2.2f});
    eye.set_rotation(engine::look_rotation(engine::normalize(vec3{0, 2.0f, 14} - eye.position())));
    for (const placed& m : models)
        if (const engine::object* t = w.find_template(m.name)) {
            engine::object& o = w.instantiate(*t, m.at, engine::euler({0, m.yaw, 0}));
            if (engine::object* chute = o.find_child("Parachute")) {
                chute->set_active(false);
                if (auto* clips = o.get_in_children<engine::animation>()) clips->play("idle");
            }
        }
    engine::offscreen_options o;
    o.frames = 2;
    bool ok = engine::render_offscreen(w, argv[1], o);
    std::printf("%s: %s\n", argv[1], ok ? "written" : "not written");
    return ok ? 0 : 1;
}
