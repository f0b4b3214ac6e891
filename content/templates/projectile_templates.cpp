// Projectiles and the cartridge case, pointing along +Z. The player's projectiles are tagged
// "Bullet" (soldiers take contact with those as hits); the enemies' carry their own tag so they
// never hurt the soldiers they fly past.

#include "content/models/effect_anim.hpp"
#include "content/models/model_kit.hpp"
#include "content/models/prop_models.hpp"
#include "content/templates/camera_setup.hpp"
#include "content/templates/rig_paths.hpp"
#include "content/templates/scene_layers.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

constexpr engine::color enemy_tracer{1.0f, 0.55f, 0.15f, 1};
constexpr engine::color enemy_rocket_paint{0.30f, 0.34f, 0.20f, 1};
constexpr engine::color player_rocket_paint{0.62f, 0.64f, 0.60f, 1};

// A projectile that its mover carries: a trigger ball on a kinematic body.
void add_trigger_body(engine::object& root, float radius) {
    auto& ball = root.add<engine::sphere_collider>(radius);
    ball.is_trigger = true;
    auto& rb = root.add<engine::rigid_body>(0.1f);
    rb.set_is_kinematic(true);
    rb.set_use_gravity(false);
}

}  // namespace

engine::object& build_tracer(engine::object& root) {
    root.set_tag(game::tag::Bullet);
    build_tracer_model(root, 6.0f, palette::tracer);
    return root;
}

engine::object& build_enemy_bullet(engine::object& root) {
    root.set_tag(game::tag::enemy_bullet);
    build_tracer_model(root, 1.2f, enemy_tracer);
    add_trigger_body(root, 0.15f);
    return root;
}

engine::object& build_enemy_rocket(engine::object& root) {
    root.set_tag(game::tag::enemy_bullet);
    build_rocket_model(root, enemy_rocket_paint);
    add_trigger_body(root, 0.3f);
    return root;
}

engine::object& build_player_bullet(engine::object& root) {
    root.set_tag(game::tag::Bullet);
    build_tracer_model(root, 2.0f, palette::tracer);
    add_trigger_body(root, 0.15f);
    return root;
}

engine::object& build_player_rocket(engine::object& root) {
    // Flies under physics (pushed by the launcher), straight: no gravity.
    root.set_tag(game::tag::Bullet);
    build_rocket_model(root, player_rocket_paint);
    root.add<engine::sphere_collider>(0.25f);
    auto& rb = root.add<engine::rigid_body>(5.0f);
    rb.set_use_gravity(false);
    return root;
}

engine::object& build_shell(engine::object& root) {
    root.set_tag(game::tag::Particle);
    root.set_layer(layers::see_through);
    build_shell_model(root);
    root.add<engine::box_collider>(engine::vec3{0.024f, 0.024f, 0.066f});
    auto& rb = root.add<engine::rigid_body>(0.02f);
    rb.set_angular_drag(0.5f);
    root.add<engine::audio_source>();
    return root;
}

engine::object& build_golden_bullet(engine::object& root) {
    build_golden_bullet_model(root);
    // Shown larger than life: the camera flies close beside it.
    if (engine::object* model = root.find_child(golden_bullet_paths::model)) model->set_local_scale({4, 4, 4});

    engine::object& cam_obj = pivot(root, golden_bullet_paths::camera, {1.2f, 0.25f, 0.4f}, {8, -108, 0});
    // Over the player's view and rifle while the kill-cam runs.
    add_camera(cam_obj, {50, 0.05f, 1600, 5, engine::camera_clear::sky, engine::camera::all_layers});
    auto& fly_by = cam_obj.add<engine::animation>(std::vector<engine::anim_clip_ptr>{kill_cam_clip()});
    fly_by.play_automatically = false;

    engine::object& barrel = pivot(root, golden_bullet_paths::barrel, {0, 0, -0.45f});
    part(barrel, "Tube", engine::primitive::cylinder, {}, {0.08f, 0.4f, 0.08f}, palette::gunmetal, {90, 0, 0});
    engine::object& muzzle = pivot(root, golden_bullet_paths::muzzle, {0, 0, -0.02f});
    build_muzzle_flash_model(muzzle, 0.25f);
    muzzle.set_active(false);
    pivot(root, golden_bullet_paths::audio).add<engine::audio_source>();
    pivot(root, golden_bullet_paths::start);
    pivot(root, golden_bullet_paths::end, {0, 0, 0.5f});
    // A unit box, stretched from the rifle to the bullet as it flies.
    part(pivot(root, golden_bullet_paths::trail), "Streak", engine::primitive::box, {}, {1, 1, 1}, palette::tracer);
    return root;
}

}  // namespace content
