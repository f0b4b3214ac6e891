// The four soldier templates. All stand on their origin, are tagged "enemy_soldier" with a body
// capsule on the root (so a body hit finds the soldier itself) and carry a separate "head"
// collider, a health bar above the head, a blood point and a rifle muzzle.
//   rifleman, patrol_rifleman: a navigation agent and the state graph on Body
//   gunner, paratrooper:       a kinematic body and the clip list on Body

#include "content/models/model_kit.hpp"
#include "content/models/soldier_graphs.hpp"
#include "content/models/soldier_model.hpp"
#include "content/templates/scene_layers.hpp"
#include "content/templates/templates.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

// Uniforms that stand out from each other and from every environment's ground: a dark or
// strong body and light gear, so a soldier reads on sand and snow by his uniform and on grass,
// forest floor and asphalt by his gear; each family has its own headgear and kit.
constexpr soldier_look rifleman_look{.uniform = {0.16f, 0.19f, 0.27f, 1}, .trousers = {0.12f, 0.13f, 0.18f, 1},
                                     .helmet = {0.20f, 0.23f, 0.14f, 1}, .gear = {0.80f, 0.72f, 0.46f, 1},
                                     .kit = outfit::rifleman};
constexpr soldier_look patrol_look{.uniform = {0.60f, 0.15f, 0.11f, 1}, .trousers = {0.18f, 0.14f, 0.12f, 1},
                                   .helmet = {0.07f, 0.07f, 0.08f, 1}, .gear = {0.82f, 0.74f, 0.50f, 1},
                                   .kit = outfit::patrol};
constexpr soldier_look gunner_look{.uniform = {0.17f, 0.27f, 0.60f, 1}, .trousers = {0.10f, 0.11f, 0.14f, 1},
                                   .helmet = {0.10f, 0.10f, 0.12f, 1}, .gear = {0.74f, 0.74f, 0.70f, 1},
                                   .kit = outfit::gunner};
constexpr soldier_look paratrooper_look{.uniform = {0.42f, 0.10f, 0.22f, 1}, .trousers = {0.30f, 0.08f, 0.16f, 1},
                                        .helmet = {0.52f, 0.52f, 0.50f, 1}, .gear = {0.88f, 0.86f, 0.78f, 1},
                                        .kit = outfit::paratrooper, .ground_shadow = false};
// The officer stands out from every soldier: a sand-coloured uniform, dark trousers and a
// peaked cap with a red band.
constexpr soldier_look officer_look{.uniform = {0.72f, 0.62f, 0.40f, 1}, .trousers = {0.20f, 0.16f, 0.12f, 1},
                                    .helmet = {0.16f, 0.20f, 0.14f, 1}, .gear = {0.45f, 0.30f, 0.18f, 1},
                                    .kit = outfit::officer};
// Plain clothes that no uniform comes near: a white shirt, blue jeans, dark hair.
constexpr soldier_look civilian_look{.uniform = {0.92f, 0.92f, 0.88f, 1}, .trousers = {0.22f, 0.32f, 0.58f, 1},
                                     .helmet = {0.20f, 0.13f, 0.08f, 1}, .gear = {0.92f, 0.92f, 0.88f, 1},
                                     .kit = outfit::civilian};
constexpr engine::color canopy_colour{0.92f, 0.92f, 0.88f, 1};

// Everything a soldier of either family has; returns the animated Body.
engine::object& build_soldier(engine::object& root, const soldier_look& look) {
    root.set_tag(game::tag::enemy_soldier);
    root.set_layer(layers::standard);
    engine::object& body = build_soldier_model(root, look);
    // The body capsule stops below the head so a shot at head height meets the head first.
    root.add<engine::capsule_collider>(0.28f, 1.5f, 1, engine::vec3{0, 0.75f, 0});
    if (engine::object* head = root.find_child(soldier_paths::head_from_root)) {
        head->set_tag(game::tag::head);
        head->add<engine::sphere_collider>(soldier_size::head_radius);
    }
    build_health_bar(root, 2.05f);
    return body;
}

void add_agent(engine::object& root) {
    auto& agent = root.add<engine::nav_agent>();
    agent.speed = 1.5f;  // strolling; the movement behaviours set running speeds
    agent.acceleration = 8;
    agent.angular_speed = 360;
    agent.stopping_distance = 0.05f;  // arrival is judged by the behaviours, within 0.2
    agent.radius = 0.35f;
    agent.height = soldier_size::height;
}

void add_kinematic_body(engine::object& root) {
    auto& rb = root.add<engine::rigid_body>(70.0f);
    rb.set_is_kinematic(true);
    rb.set_use_gravity(false);
    rb.set_freeze_rotation(true);
}

engine::object& build_state_graph_soldier(engine::object& root, const soldier_look& look,
                                          const engine::state_graph_ptr& graph) {
    engine::object& body = build_soldier(root, look);
    body.add<engine::animator>(graph);
    add_agent(root);
    return root;
}

engine::object& build_clip_soldier(engine::object& root, const soldier_look& look, bool paratrooper) {
    engine::object& body = build_soldier(root, look);
    auto clips = clip_soldier_clips(paratrooper);
    auto& anim = body.add<engine::animation>(clips);
    anim.default_clip = clips[7]->name;
    add_kinematic_body(root);
    if (paratrooper) build_parachute(root, canopy_colour);
    return root;
}

}  // namespace

engine::object& build_rifleman(engine::object& root) {
    return build_state_graph_soldier(root, rifleman_look, rifleman_graph());
}

engine::object& build_patrol_rifleman(engine::object& root) {
    return build_state_graph_soldier(root, patrol_look, patrol_graph());
}

engine::object& build_officer(engine::object& root) {
    return build_state_graph_soldier(root, officer_look, rifleman_graph());
}

engine::object& build_civilian(engine::object& root) {
    root.set_tag(game::tag::civilian);
    root.set_layer(layers::standard);
    engine::object& body = build_soldier_model(root, civilian_look);
    root.add<engine::capsule_collider>(0.28f, soldier_size::height, 1, engine::vec3{0, soldier_size::height / 2, 0});
    body.add<engine::animator>(civilian_graph());
    add_agent(root);
    return root;
}

engine::object& build_officer_figure(engine::object& root) {
    build_soldier_model(root, officer_look);
    return root;
}

engine::object& build_gunner(engine::object& root) { return build_clip_soldier(root, gunner_look, false); }

engine::object& build_paratrooper(engine::object& root) { return build_clip_soldier(root, paratrooper_look, true); }

}  // namespace content
