// Vehicles, the jet, the barrel and the bird. Vehicles are tagged "Enemy" with one box on the
// root covering the whole model, so every hit and rocket contact finds the vehicle itself.

#include "content/models/effect_anim.hpp"
#include "content/models/model_kit.hpp"
#include "content/models/prop_models.hpp"
#include "content/models/vehicle_models.hpp"
#include "content/templates/scene_layers.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/cylinder_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

constexpr engine::color heli_paint{0.26f, 0.32f, 0.24f, 1};
constexpr engine::color humvee_paint{0.62f, 0.54f, 0.38f, 1};
constexpr engine::color convoy_paint{0.90f, 0.90f, 0.86f, 1};
constexpr engine::color convoy_cross{0.80f, 0.08f, 0.08f, 1};

// Vehicles are moved by their controllers; a kinematic body lets rockets collide with them.
void add_vehicle_body(engine::object& root, const engine::vec3& size, const engine::vec3& center) {
    root.set_tag(game::tag::Enemy);
    root.add<engine::box_collider>(size, center);
    auto& rb = root.add<engine::rigid_body>(2000.0f);
    rb.set_is_kinematic(true);
    rb.set_use_gravity(false);
}

}  // namespace

engine::object& build_helicopter(engine::object& root) {
    build_helicopter_model(root, heli_paint);
    add_vehicle_body(root, {3.0f, 3.0f, 9.5f}, {0, 0, -2.0f});
    root.add<engine::animation>(std::vector<engine::anim_clip_ptr>{rotor_spin_clip()});
    auto& engine_sound = root.add<engine::audio_source>();
    engine_sound.loop = true;
    return root;
}

namespace {

// The humvee's solid body and the agent it drives on, at its own speed.
void add_humvee_body(engine::object& root, float speed, float acceleration) {
    add_vehicle_body(root, {2.4f, 2.6f, 4.8f}, {0, 1.3f, 0});
    auto& agent = root.add<engine::nav_agent>();
    agent.speed = speed;
    agent.acceleration = acceleration;
    agent.angular_speed = 90;
    agent.stopping_distance = 0;
    agent.radius = 1.3f;
    agent.height = 2.6f;
}

}  // namespace

engine::object& build_humvee(engine::object& root) {
    build_humvee_model(root, humvee_paint);
    add_humvee_body(root, 8, 6);
    return root;
}

engine::object& build_convoy_truck(engine::object& root) {
    build_humvee_model(root, convoy_paint);
    // A red cross on the roof and both flanks: friendly, seen from any side.
    for (const engine::vec3& at : {engine::vec3{0, 2.62f, 0}, engine::vec3{1.22f, 1.6f, 0}, engine::vec3{-1.22f, 1.6f, 0}}) {
        bool roof = at.x == 0;
        engine::vec3 bar = roof ? engine::vec3{0.3f, 0.02f, 1.2f} : engine::vec3{0.02f, 0.3f, 1.2f};
        engine::vec3 cross = roof ? engine::vec3{1.2f, 0.02f, 0.3f} : engine::vec3{0.02f, 1.2f, 0.3f};
        part(root, "Cross", engine::primitive::box, at, bar, convoy_cross);
        part(root, "Cross", engine::primitive::box, at, cross, convoy_cross);
    }
    add_humvee_body(root, 6, 4);
    root.set_tag(game::tag::convoy);  // no enemy: neither the rifle nor the launcher takes it for one
    return root;
}

engine::object& build_convoy_rocket(engine::object& root) {
    part(root, "Body", engine::primitive::box, {}, {0.25f, 0.25f, 0.25f}, palette::fire);
    return root;
}

engine::object& build_humvee_wreck(engine::object& root) {
    build_humvee_wreck_model(root);
    return root;
}

engine::object& build_explosive_barrel(engine::object& root) {
    root.set_tag(game::tag::explosion_barrel);
    build_barrel_model(root);
    root.add<engine::cylinder_collider>(0.35f, 1.2f, engine::vec3{0, 0.6f, 0});
    return root;
}

engine::object& build_jet(engine::object& root) {
    build_jet_model(root);
    auto& roar = root.add<engine::audio_source>();
    roar.loop = true;
    return root;
}

engine::object& build_attack_bird(engine::object& root) {
    // Counted with the soldiers: alarms reach it, and the mission is won once it is down. A small
    // ball around the body takes the shot that brings it down.
    root.set_tag(game::tag::enemy_soldier);
    root.set_local_scale({1.6f, 1.6f, 1.6f});  // an eagle-sized bird reads at a distance
    root.add<engine::sphere_collider>(0.35f);
    build_bird_model(root);
    auto& anim = root.add<engine::animation>(bird_clips());
    anim.default_clip = bird_clips()[1]->name;
    return root;
}

}  // namespace content
