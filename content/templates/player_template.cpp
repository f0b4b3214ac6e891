// The player rig: the "Player"-tagged root (look controller, rifle holder, damage), the view
// object for the view controller, the main camera, the rifle camera drawn over it with the four
// rifle models, and the point the kill-cam bullet starts from.

#include "content/models/model_kit.hpp"
#include "content/models/rifle_anim.hpp"
#include "content/models/rifle_models.hpp"
#include "content/models/soldier_model.hpp"
#include "content/templates/camera_setup.hpp"
#include "content/templates/rig_paths.hpp"
#include "content/templates/scene_layers.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

constexpr float eye_height = 1.6f;
// Where the rifles sit in front of the rifle camera: lower right, barrel ahead.
// The rifle low on the right, its muzzle toward the middle of the screen and clear of the fire
// and zoom buttons in the corner; a little under life size in the rifle camera, so it frames the
// view instead of filling it.
constexpr engine::vec3 rifle_rest{0.13f, -0.2f, 0.62f};
constexpr float rifle_scale = 0.8f;
constexpr engine::vec3 launcher_rest{0.2f, -0.2f, 0.5f};
constexpr engine::color launcher_paint{0.28f, 0.33f, 0.22f, 1};

void add_body(engine::object& root) {
    auto& cc = root.add<engine::character_controller>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    cc.center = {0, 0.9f, 0};
    // Enemy projectiles hurt the player by passing through this trigger.
    auto& body = root.add<engine::capsule_collider>(0.45f, 1.9f, 1, engine::vec3{0, 0.95f, 0});
    body.is_trigger = true;
}

engine::object& add_main_camera(engine::object& view) {
    engine::object& cam_obj = pivot(view, "MainCamera");
    cam_obj.set_tag(game::tag::MainCamera);
    add_camera(cam_obj, {60, 0.3f, 1600, 0, engine::camera_clear::sky,
                         engine::camera::all_layers & ~layers::bit(layers::rifle_view)});
    cam_obj.add<engine::audio_source>();
    return cam_obj;
}

engine::object& add_gun_camera(engine::object& main_camera) {
    engine::object& cam_obj = pivot(main_camera, "GunCamera");
    cam_obj.set_layer(layers::rifle_view);
    // Drawn after the main view, over it, and only the rifle.
    add_camera(cam_obj, {50, 0.05f, 10, 1, engine::camera_clear::depth_only, layers::bit(layers::rifle_view)});
    return cam_obj;
}

void add_rifle(engine::object& holder, rifle_kind kind) {
    engine::object& rifle = pivot(holder, std::string(rifle_object_name(kind)), rifle_rest);
    rifle.set_local_scale(engine::vec3::one() * rifle_scale);
    build_rifle_model(rifle, kind);
    set_layer_recursive(rifle, layers::rifle_view);
    auto& anim = rifle.add<engine::animation>(rifle_clips());
    anim.default_clip = "Idle";
    anim.animate_when_off_screen = true;
    rifle.add<engine::audio_source>();
}

// The rocket launcher over the right shoulder: a tube along the view with a grip and a sight.
// The launcher keeps the mission's rockets from the start; its model shows only while it is
// the current weapon. Its muzzle point sits clear of the player's body.
void add_launcher(engine::object& gun_camera) {
    engine::object& launcher = pivot(gun_camera, "Launcher", launcher_rest);
    engine::object& model = pivot(launcher, "Model");
    part(model, "Tube", engine::primitive::cylinder, {}, {0.08f, 0.4f, 0.08f}, launcher_paint, {90, 0, 0});
    part(model, "Grip", engine::primitive::box, {0, -0.08f, -0.05f}, {0.03f, 0.1f, 0.04f}, palette::gunmetal);
    part(model, "Sight", engine::primitive::box, {-0.06f, 0.04f, 0.1f}, {0.025f, 0.04f, 0.07f}, palette::gunmetal);
    part(model, "Warhead", engine::primitive::sphere, {0, 0, 0.42f}, {0.075f, 0.075f, 0.1f}, palette::steel);
    model.set_active(false);
    pivot(launcher, "Muzzle", {0, 0, 1.2f});
    set_layer_recursive(launcher, layers::rifle_view);
    launcher.add<engine::audio_source>();
    pivot(gun_camera, "Weapons").set_tag(game::tag::weapon_controller);
}

}  // namespace

engine::object& build_player(engine::object& root) {
    root.set_tag(game::tag::Player);
    root.set_layer(layers::see_through);
    add_body(root);
    engine::object& view = pivot(root, "FPSView", {0, eye_height, 0});
    engine::object& main_camera = add_main_camera(view);
    engine::object& gun_camera = add_gun_camera(main_camera);
    engine::object& holder = pivot(gun_camera, "Rifles");
    for (rifle_kind k : rifle_kinds) add_rifle(holder, k);
    add_launcher(gun_camera);
    pivot(main_camera, "golden_bullet_pos", {0.15f, -0.12f, 0.9f});
    return root;
}

engine::object& build_player_ragdoll(engine::object& root) {
    // The player's own body, pitching forward off the vantage point when a bird brings him down.
    constexpr soldier_look player_look{.uniform = {0.24f, 0.26f, 0.20f, 1}, .trousers = {0.20f, 0.20f, 0.16f, 1},
                                       .helmet = {0.16f, 0.17f, 0.14f, 1}, .gear = {0.14f, 0.14f, 0.12f, 1},
                                       .kit = outfit::rifleman, .ground_shadow = false};
    root.set_layer(layers::see_through);
    build_soldier_model(root, player_look);
    set_layer_recursive(root, layers::see_through);
    root.add<engine::capsule_collider>(0.3f, 1.8f, 1, engine::vec3{0, 0.9f, 0});
    auto& rb = root.add<engine::rigid_body>(70.0f);
    rb.set_velocity({0, 1.0f, 2.5f});
    rb.set_angular_velocity({1.6f, 0, 0.3f});
    return root;
}

}  // namespace content
