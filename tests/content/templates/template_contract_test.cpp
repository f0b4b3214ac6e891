// What the game's behaviours expect to find on a copy of each template.

#include <algorithm>
#include <string>
#include <vector>

#include "content/models/rifle_models.hpp"
#include "content/models/soldier_graphs.hpp"
#include "content/models/soldier_model.hpp"
#include "content/models/vehicle_models.hpp"
#include "content/templates/rig_paths.hpp"
#include "content/templates/template_names.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "template_fixture.hpp"

namespace content_test {
namespace {

namespace n = content::template_names;
using engine::object;

// Searches depth first and tests the object itself before its children, so a tag on the root wins
// over the same tag deeper down. The first match ends the search, and nullptr means that neither
// the root nor anything below it carries the tag.
object* find_tagged(object& root, std::string_view tag) {
    if (root.compare_tag(tag)) return &root;
    for (object* c : root.children())
        if (object* hit = find_tagged(*c, tag)) return hit;
    return nullptr;
}

// Looks only at the first layer, so a state kept on another layer counts as absent. An empty tag
// accepts whatever tag the state has. When a name matches but its tag does not, the loop goes on,
// so a later state of the same name can still satisfy the call.
bool has_state(const engine::state_graph& g, std::string_view name, std::string_view tag) {
    for (const auto& s : g.layers().at(0).states)
        if (engine::name_of(s.name) == name && (tag.empty() || engine::name_of(s.tag) == tag)) return true;
    return false;
}

// Tells whether at least one state of the first layer carries the tag, whatever that state is
// called.
bool has_tag(const engine::state_graph& g, std::string_view tag) {
    const auto& states = g.layers().at(0).states;
    return std::any_of(states.begin(), states.end(), [&](const auto& s) { return engine::name_of(s.tag) == tag; });
}

using template_world_test = template_world;

// Uses the registration result the fixture holds in two ways: the fixed list catches a template
// that was dropped or renamed, while the walk over the registered names also covers templates the
// list does not mention.
TEST_F(template_world_test, every_template_registers_once_and_a_second_pass_reports_each_name) {
    EXPECT_TRUE(status.ok());
    const std::vector<std::string_view> expected{n::player, n::rifleman, n::patrol_rifleman, n::gunner, n::paratrooper,
                                                 n::attack_bird, n::helicopter, n::humvee, n::explosive_barrel, n::jet,
                                                 n::golden_bullet, n::tracer, n::shell, n::enemy_bullet, n::enemy_rocket,
                                                 n::player_rocket, n::muzzle_flash, n::explosion, n::blood};
    for (auto name : expected) EXPECT_NE(w.find_template(name), nullptr) << name;
    for (const auto& name : status.registered) {
        object* t = w.find_template(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_FALSE(t->get_all_in_children<engine::mesh_renderer>(true).empty()) << name << " draws nothing";
    }

    // Emptied first, so the message looked for below can only come from the second registration.
    engine::log_control::clear();
    content::template_status again = content::register_templates(w);
    EXPECT_TRUE(again.registered.empty());
    // One fault for each name registered the first time: a repeated pass must refuse them one by
    // one, not stop at the first clash.
    EXPECT_EQ(again.faults.size(), status.registered.size());
    EXPECT_TRUE(engine::log_control::contains("template \"rifleman\" is already registered"));
}

TEST_F(template_world_test, every_soldier_has_a_tagged_head_collider_health_bar_muzzle_and_blood_point) {
    for (auto name : {n::rifleman, n::patrol_rifleman, n::gunner, n::paratrooper}) {
        SCOPED_TRACE(std::string(name));
        object& s = copy(name);
        EXPECT_EQ(s.tag(), "enemy_soldier");
        EXPECT_NE(s.get<engine::collider>(), nullptr) << "body hits must land on the tagged root";
        // The root has just been expected to be tagged "enemy_soldier", so a "head" match should
        // be an object below it, with a collider of its own beside the root's.
        object* head = find_tagged(s, "head");
        ASSERT_NE(head, nullptr);
        EXPECT_NE(head->get<engine::collider>(), nullptr);
        // Going from the head up to its root must end at this very soldier, which is how a hit on
        // the head can be traced to its owner.
        EXPECT_EQ(&head->root(), &s);
        ASSERT_NE(s.find_child(content::soldier_paths::health_fill), nullptr);
        EXPECT_NE(s.find_child(content::soldier_paths::muzzle_from_root), nullptr);
        EXPECT_NE(s.find_child(content::soldier_paths::blood_from_root), nullptr);
    }
}

TEST_F(template_world_test, clip_soldiers_carry_their_clips_by_index_and_the_paratrooper_a_parachute) {
    // One pass for each soldier: false takes the gunner, true the paratrooper.
    for (bool para : {false, true}) {
        object& s = copy(para ? n::paratrooper : n::gunner);
        auto* anim = s.get_in_children<engine::animation>();
        ASSERT_NE(anim, nullptr);
        std::vector<std::string> names = content::clip_names(content::clip_soldier_clips(para));
        // Has to stop the test when it fails, because the lines below index up to 7.
        ASSERT_GE(names.size(), 8u);
        for (const auto& clip : names) EXPECT_TRUE(anim->has_clip(clip)) << clip;
        // The positions are part of the contract, not just the names: a clip inserted ahead of
        // these moves "death" from 4 to 5 and fails here, even though has_clip still finds each
        // one.
        EXPECT_EQ(names[4], "death");
        EXPECT_EQ(names[5], "fire");
        EXPECT_EQ(names[6], "blast_death");
        EXPECT_EQ(names[7], para ? "descend" : "ready");
        EXPECT_EQ(anim->state(names[5])->wrap, engine::wrap_mode::once) << "one bullet per play of the firing clip";
        // Compares both ways: the paratrooper must have the parachute and the gunner must not.
        EXPECT_EQ(s.find_child("Parachute") != nullptr, para);
    }
}

// What one template's graph must offer. A list left empty checks nothing for that template, as
// with the rifleman's floats or the patrol rifleman's tags.
struct graph_case {
    std::string_view template_name;
    std::vector<std::string_view> bools;
    std::vector<std::string_view> floats;
    std::vector<std::string_view> states;
    std::vector<std::string_view> tags;
};

TEST_F(template_world_test, state_graph_soldiers_run_graphs_with_the_named_states_tags_and_parameters) {
    const graph_case cases[] = {
        {n::rifleman,
         {"look_here_there", "idle_look", "after_fire_simple_run", "scared_run", "crouch", "one_frame", "idle_pillar",
          "after_pillar_run", "start_fire_for_pillar", "died"},
         {},
         {"death"},
         {"look_here_there_tag", "idle_look_tag", "hit_tag", "idle_for_pillar", "firing_stand_tag"}},
        {n::patrol_rifleman,
         {"being_hit", "being_react", "running", "hide", "attack", "shoot", "died"},
         {"mover_speed", "rand_idle", "rand_reaction", "rand_running"},
         {"idle_state", "hit_state", "first_reaction_state", "hit_state_2", "shooting_state", "crouch_state", "death"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.template_name));
        object& s = copy(c.template_name);
        auto* graph_player = s.get_in_children<engine::animator>();
        ASSERT_NE(graph_player, nullptr);
        const engine::state_graph& g = *graph_player->graph();
        for (auto p : c.bools) {
            // A missing parameter gives a negative index, so the assertion has to come before the
            // index is used on the parameter list.
            int i = g.find_parameter(p);
            ASSERT_GE(i, 0) << p;
            EXPECT_EQ(g.parameters()[i].kind, engine::parameter_kind::boolean) << p;
        }
        for (auto p : c.floats) {
            int i = g.find_parameter(p);
            ASSERT_GE(i, 0) << p;
            EXPECT_EQ(g.parameters()[i].kind, engine::parameter_kind::real) << p;
        }
        // The empty tag makes this a check of names alone; tags are checked on their own in the
        // next loop, without tying them to a particular state.
        for (auto st : c.states) EXPECT_TRUE(has_state(g, st, {})) << st;
        for (auto t : c.tags) EXPECT_TRUE(has_tag(g, t)) << t;
    }
}

TEST_F(template_world_test, player_rig_has_the_main_camera_the_rifle_camera_and_four_rifles_with_their_clips) {
    object& p = copy(n::player);
    EXPECT_EQ(p.tag(), "Player");
    object* main = p.find_child(content::player_paths::main_camera);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->tag(), "MainCamera");
    auto* main_cam = main->get<engine::camera>();
    ASSERT_NE(main_cam, nullptr);
    // The engine's main camera must be the one on this copy, not merely some camera with the right
    // tag.
    EXPECT_EQ(engine::camera::main(), main_cam);
    object* gun = p.find_child(content::player_paths::gun_camera);
    ASSERT_NE(gun, nullptr);
    auto* gun_cam = gun->get<engine::camera>();
    ASSERT_NE(gun_cam, nullptr);
    EXPECT_GT(gun_cam->depth, main_cam->depth);
    // The masks may not share a single bit: 0b01 and 0b10 pass, 0b01 and 0b11 fail because both
    // hold the lowest bit.
    EXPECT_EQ(gun_cam->culling_mask & main_cam->culling_mask, 0u) << "each camera draws what the other does not";
    EXPECT_NE(p.find_child(content::player_paths::view), nullptr);
    EXPECT_NE(p.find_child(content::player_paths::golden_bullet_pos), nullptr);

    object* holder = p.find_child(content::player_paths::rifle_holder);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->children().size(), 4u);
    for (object* rifle : holder->children()) {
        SCOPED_TRACE(rifle->name());
        auto* anim = rifle->get<engine::animation>();
        ASSERT_NE(anim, nullptr);
        for (auto clip : {"Idle", "Shoot", "Reload", "Bolt"}) EXPECT_TRUE(anim->has_clip(clip)) << clip;
        EXPECT_NE(rifle->get<engine::audio_source>(), nullptr);
        for (auto path : {content::rifle_paths::bolt, content::rifle_paths::shell_spawn, content::rifle_paths::muzzle})
            EXPECT_NE(rifle->find_child(path), nullptr) << path;
        // The layer is a bit number, so layer 3 tests the bit of value 8. As the two masks were
        // expected to be disjoint, a rifle part in the rifle camera's mask is also one the main
        // camera leaves out.
        for (auto* r : rifle->get_all_in_children<engine::mesh_renderer>())
            EXPECT_TRUE(gun_cam->culling_mask & (1u << r->owner().layer())) << r->owner().name();
    }
}

TEST_F(template_world_test, vehicles_barrels_projectiles_and_effects_carry_the_tags_others_look_for) {
    struct tag_case {
        std::string_view name, tag;
        bool collider;
    };
    // The last column says whether the root itself has a collider; one on a child does not count.
    const tag_case cases[] = {
        {n::helicopter, "Enemy", true},       {n::humvee, "Enemy", true},          {n::explosive_barrel, "explosion_barrel", true},
        {n::player_rocket, "Bullet", true},   {n::player_bullet, "Bullet", true},  {n::tracer, "Bullet", false},
        {n::enemy_bullet, "enemy_bullet", true}, {n::enemy_rocket, "enemy_bullet", true}, {n::shell, "Particle", true},
        {n::muzzle_flash, "Particle", false}, {n::explosion, "Particle", false},   {n::blood, "Particle", false},
    };
    for (const auto& c : cases) {
        object& o = copy(c.name);
        EXPECT_EQ(o.tag(), c.tag) << c.name;
        // An equality, so a collider added to a tracer or a muzzle flash fails just as a missing
        // one on a rocket does.
        EXPECT_EQ(o.get<engine::collider>() != nullptr, c.collider) << c.name;
    }
    for (auto name : {n::helicopter, n::humvee})
        EXPECT_NE(copy(name).find_child(content::vehicle_paths::weapon_muzzle), nullptr) << name;
    EXPECT_NE(copy(n::helicopter).find_child(content::vehicle_paths::tail_rotor), nullptr);
}

TEST_F(template_world_test, kill_cam_bullet_carries_its_camera_clip_barrel_muzzle_and_sound_source) {
    object& b = copy(n::golden_bullet);
    object* cam = b.find_child(content::golden_bullet_paths::camera);
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->get<engine::camera>(), nullptr);
    EXPECT_GT(cam->get<engine::camera>()->depth, 1.0f);
    auto* fly_by = cam->get<engine::animation>();
    ASSERT_NE(fly_by, nullptr);
    // Guards the next line, which dereferences the clip's state.
    ASSERT_TRUE(fly_by->has_clip("cam_anim1"));
    // The length is held to a ten-thousandth of a second: 2.90005 passes, 2.9002 does not.
    // Retiming the clip means changing this number too.
    EXPECT_NEAR(fly_by->state("cam_anim1")->length(), 2.9f, 1e-4f);
    EXPECT_NE(b.find_child(content::golden_bullet_paths::barrel), nullptr);
    object* muzzle = b.find_child(content::golden_bullet_paths::muzzle);
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FALSE(muzzle->active_self()) << "the flash shows only at launch";
    ASSERT_NE(b.find_child(content::golden_bullet_paths::audio), nullptr);
    EXPECT_NE(b.find_child(content::golden_bullet_paths::audio)->get<engine::audio_source>(), nullptr);
}

}  // namespace
}  // namespace content_test
