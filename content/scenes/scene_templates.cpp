#include "content/scenes/scene_templates.hpp"

#include <string>

#include "content/scenes/scene_kit.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

#ifdef SNIPER_HAVE_CONTENT_TEMPLATES
#include "content/templates/templates.hpp"
#endif

namespace content {

namespace {

constexpr std::string_view registered_marker = "content_templates_registered";
constexpr float eye_height = 1.6f;

engine::object& stand_in_player(engine::world& w) {
    engine::object& root = w.create_template(std::string(player_template_name));
    root.set_tag("Player");
    engine::object& view = kit::point(w, root, "FPSView", {0, eye_height, 0});
    engine::object& eye = kit::point(w, view, "MainCamera");
    eye.set_tag("MainCamera");
    eye.add<engine::camera>();
    return root;
}

engine::object& stand_in_soldier(engine::world& w, const enemy_template_info& info) {
    engine::object& root = w.create_template(info.name);
    root.set_tag(info.family == enemy_family::bird ? "Enemy" : "enemy_soldier");
    engine::object& body = kit::point(w, root, "body", {0, 0.9f, 0});
    body.set_local_scale({0.6f, 0.9f, 0.6f});
    body.add<engine::mesh_renderer>(engine::primitive::capsule, engine::material({0.35f, 0.4f, 0.25f, 1}));
    body.add<engine::box_collider>(engine::vec3{1, 2, 1});
    return root;
}

}  // namespace

void ensure_templates(engine::world& w) {
    if (w.find_template(registered_marker)) return;
    w.create_template(std::string(registered_marker));
#ifdef SNIPER_HAVE_CONTENT_TEMPLATES
    register_templates(w);
#endif
}

engine::object& player_template(engine::world& w) {
    if (engine::object* t = w.find_template(player_template_name)) return *t;
    engine::log("no player template: the mission gets a plain player rig");
    return stand_in_player(w);
}

engine::object& enemy_template(engine::world& w, const enemy_template_info& info) {
    if (engine::object* t = w.find_template(info.name)) return *t;
    engine::log("no enemy template \"" + info.name + "\": a plain stand-in takes its place");
    return stand_in_soldier(w, info);
}

engine::object* optional_template(engine::world& w, std::string_view name) {
    engine::object* t = w.find_template(name);
    if (!t) engine::log("no template \"" + std::string(name) + "\"");
    return t;
}

}  // namespace content
