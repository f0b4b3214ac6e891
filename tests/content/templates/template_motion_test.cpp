// Copies that move as the game drives them: clips visibly move their parts, the soldiers'
// graphs honour what the movement behaviours wait for, and shots find the head.

#include <functional>
#include <string>

#include "content/models/prop_models.hpp"
#include "content/models/rifle_models.hpp"
#include "content/models/soldier_anim.hpp"
#include "content/models/soldier_model.hpp"
#include "content/models/vehicle_models.hpp"
#include "content/templates/rig_paths.hpp"
#include "content/templates/template_names.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "template_fixture.hpp"

namespace content_test {
namespace {

namespace n = content::template_names;
using engine::object;

// Drives copies of the templates and checks what their clips, animator graphs and colliders do.
// Some tests step the world and watch local poses, states or ray hits; others write a clip's
// curves straight onto the parts and measure at once, with no frame in between. The graph tests
// set parameters, then let run_until pass frames until a state or tag appears. They keep one
// soldier from start to end, so a block begins in the state the block before it left, and flags
// stay set until cleared.
float pose_change(const object& a_before_pos_holder, const engine::vec3& pos, const engine::quat& rot) {
    // Distance moved plus one minus the size of the quaternion dot. A quaternion and its negative
    // are the same turn, so without the absolute value an unmoved part could score 2 instead of 0.
    // A quarter turn alone scores 1 - cos 45° = 0.29.
    return engine::distance(a_before_pos_holder.local_position(), pos) +
           (1 - std::abs(engine::dot(a_before_pos_holder.local_rotation(), rot)));
}

class motion_test : public template_world {
protected:
    // Steps up to `max_frames` until `done` holds; returns whether it did.
    bool run_until(int max_frames, const std::function<bool()>& done) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            frames(1);
        }
        // The loop looks before it steps, so the last frame has not been looked at yet: with
        // max_frames 30 this is the 31st look, half a second in.
        return done();
    }
    engine::animator& graph_of(object& soldier) { return *soldier.get_in_children<engine::animator>(); }
};

TEST_F(motion_test, clips_move_their_parts_over_frames) {
    struct part_case {
        std::string_view template_name;
        std::string path;
        std::string clip;  // empty: what plays by itself
    };
    const std::string rifle = std::string(content::player_paths::rifle_holder) + "/Rifle_heavy";
    const part_case cases[] = {
        {n::rifleman, std::string("Body/") + content::soldier_paths::leg_l, ""},
        {n::rifleman, std::string("Body/") + content::soldier_paths::hips, ""},
        {n::gunner, std::string("Body/") + content::soldier_paths::torso, "crouch"},
        {n::helicopter, content::vehicle_paths::main_rotor, ""},
        {n::helicopter, content::vehicle_paths::tail_rotor, ""},
        {n::attack_bird, content::bird_paths::wing_l, ""},
        {n::player, rifle + "/" + content::rifle_paths::bolt, "Bolt"},
        {n::player, rifle + "/" + content::rifle_paths::magazine, "Reload"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.template_name) + " " + c.path);
        object& o = copy(c.template_name);
        object* part = o.find_child(c.path);
        ASSERT_NE(part, nullptr);
        if (!c.clip.empty()) {
            auto* anim = part->get_in_parent<engine::animation>();
            ASSERT_NE(anim, nullptr);
            anim->play(c.clip);
        }
        // Let the clip take hold before the reference pose is read; otherwise the jump from the
        // template's rest pose into the clip could pass for movement.
        frames(2);
        engine::vec3 pos = part->local_position();
        engine::quat rot = part->local_rotation();
        float most = 0;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            // Keep the largest change rather than the last, since a looping clip may be back near
            // its starting pose when the 40 frames are over.
            most = std::max(most, pose_change(*part, pos, rot));
        }
        // For a part that only turns, 1e-3 means about 5 degrees: 1 - cos 2.6° = 0.001.
        EXPECT_GT(most, 1e-3f);
        w.destroy(o);
        frames(1);
    }
}

// Puts `body` in the pose `clip` gives it at `t` seconds.
void pose_at(object& body, const engine::anim_clip& clip, float t) {
    // Only what the clip has curves for is written; other parts and properties keep what an
    // earlier call left, so the order of calls matters.
    for (const engine::transform_curve& c : clip.curves) {
        object* target = c.path.empty() ? &body : body.find_child(c.path);
        ASSERT_NE(target, nullptr) << c.path;
        if (c.property == engine::curve_property::position) target->set_local_position(c.sample_vec3(t));
        if (c.property == engine::curve_property::rotation) target->set_local_rotation(c.sample_rotation(t));
    }
}

// Both hands sit on the rifle, the right on its grip and the left on its fore-end, through
// every clip in which a soldier holds it; falling dead or hanging from the lines he lets go.
// The rifle itself stays where it fires from in every clip but the descent.
TEST_F(motion_test, hands_stay_on_the_rifle_wherever_the_soldier_holds_it) {
    namespace p = content::soldier_paths;
    namespace rig = content::soldier_rig;
    const content::soldier_clips& c = content::soldier_animation();
    const engine::anim_clip_ptr holding[] = {c.idle, c.ready, c.walk, c.run, c.crouch, c.crouch_fire, c.aim,
                                             c.fire, c.look_around, c.idle_look, c.hit, c.reaction};
    object& s = copy(n::gunner);
    object* body = s.find_child(p::body);
    ASSERT_NE(body, nullptr);
    object* rifle = body->find_child(p::rifle);
    object* left = body->find_child(p::hand_l);
    object* right = body->find_child(p::hand_r);
    ASSERT_TRUE(rifle && left && right);
    // The rifle point is given in the rifle's own space and taken to world space, so the gap stays
    // right while the clip moves both rifle and hand.
    auto gap = [&](const object& hand, const engine::vec3& on_rifle) {
        return engine::distance(hand.position(), rifle->transform_point(on_rifle));
    };
    for (const auto& clip : holding)
        for (int i = 0; i <= 8; ++i) {
            float t = clip->length * static_cast<float>(i) / 8;
            SCOPED_TRACE(clip->name + " at " + std::to_string(t));
            pose_at(*body, *clip, t);
            EXPECT_LT(gap(*right, rig::grip), 0.02f);
            EXPECT_LT(gap(*left, rig::fore_end), 0.02f);
        }
    for (const auto& clip : {c.death, c.blast_death, c.descend}) {
        SCOPED_TRACE(clip->name);
        pose_at(*body, *clip, clip->length);
        // Letting go is judged by the left hand at the clip's last moment, and needs over seven
        // times the 0.02 allowed while holding.
        EXPECT_GT(gap(*left, rig::fore_end), 0.15f);
    }
    // Hanging from the lines he has it slung on his back; landed, it is back in his hands.
    pose_at(*body, *c.descend, 0);
    // Forward is +z, so a local z below -0.2 puts the rifle behind the body.
    EXPECT_LT(rifle->local_position().z, -0.2f);
    pose_at(*body, *c.fire, 0);
    // pose_at resets nothing, so this passes only if the fire clip itself writes the rifle back
    // from where the descent put it.
    EXPECT_EQ(rifle->local_position(), rig::rifle);
}

// A civilian carries nothing: his arms swing as he walks.
TEST_F(motion_test, a_civilian_swings_his_arms_as_he_walks) {
    const content::soldier_clips& c = content::unarmed_animation();
    object& s = copy(n::civilian);
    object* body = s.find_child(content::soldier_paths::body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->find_child(content::soldier_paths::rifle), nullptr);
    object* hand = body->find_child(content::soldier_paths::hand_l);
    ASSERT_NE(hand, nullptr);
    pose_at(*body, *c.walk, 0);
    float ahead = body->inverse_transform_point(hand->position()).z;
    pose_at(*body, *c.walk, c.walk->length * 0.5f);
    float behind = body->inverse_transform_point(hand->position()).z;
    // The sign is dropped, so it does not matter which way the arm swings first; only the reach
    // between the clip's start and its middle counts.
    EXPECT_GT(std::abs(ahead - behind), 0.15f);
}

TEST_F(motion_test, walking_legs_swing_opposite_ways) {
    object& s = copy(n::rifleman);
    object* left = s.find_child(std::string("Body/") + content::soldier_paths::leg_l);
    object* right = s.find_child(std::string("Body/") + content::soldier_paths::leg_r);
    ASSERT_TRUE(left && right);
    ASSERT_EQ(graph_of(s).current_state_name(), "walk");
    bool seen_apart = false;
    for (int i = 0; i < 60 && !seen_apart; ++i) {
        frames(1);
        engine::vec3 l = left->transform_direction(engine::vec3{0, -1, 0});
        engine::vec3 r = right->transform_direction(engine::vec3{0, -1, 0});
        // The margin asks for a real stride: 0.3 and -0.3 give -0.09 and pass, 0.2 and -0.2 give
        // -0.04 and do not.
        seen_apart = l.z * r.z < -0.05f;  // one foot ahead of the hip, the other behind
    }
    EXPECT_TRUE(seen_apart);
}

TEST_F(motion_test, a_shot_from_the_front_at_head_height_meets_the_head_and_lower_the_body) {
    auto* physics = w.service<engine::physics_world>();
    for (auto name : {n::rifleman, n::patrol_rifleman, n::gunner, n::paratrooper}) {
        SCOPED_TRACE(std::string(name));
        object& s = copy(name, {3, 0, 80});
        // Rays are cast only after a few frames, so the copy is tested in its playing pose, not
        // the one it was made in.
        frames(3);
        const engine::vec3 from{3, 0, 0};
        engine::raycast_hit hit;
        ASSERT_TRUE(physics->raycast(from + engine::vec3{0, content::soldier_size::head_height, 0}, engine::vec3::forward(),
                                     1500, engine::all_layers, hit));
        object* hit_obj = hit.object.get();
        ASSERT_NE(hit_obj, nullptr);
        // The head is an object of its own with its own tag, yet its root must be this soldier;
        // the lower ray must meet the root object itself.
        EXPECT_EQ(hit_obj->tag(), "head");
        EXPECT_EQ(&hit_obj->root(), &s);
        ASSERT_TRUE(physics->raycast(from + engine::vec3{0, 1.1f, 0}, engine::vec3::forward(), 1500,
                                     engine::all_layers, hit));
        EXPECT_EQ(hit.object.get(), &s);
        // Every soldier is placed at the same spot, so one left behind could take the next one's
        // shot.
        w.destroy(s);
        frames(1);
    }
}

TEST_F(motion_test, rifleman_graph_plays_look_arounds_fire_cycles_pillar_wait_and_death) {
    object& s = copy(n::rifleman);
    engine::animator& g = graph_of(s);

    g.set_bool("look_here_there", true);
    ASSERT_TRUE(run_until(30, [&] { return g.is_tag("look_here_there_tag"); }));
    EXPECT_TRUE(run_until(200, [&] { return !g.is_tag("look_here_there_tag"); })) << "the look-around must end";
    g.set_bool("look_here_there", false);

    g.set_bool("scared_run", true);
    ASSERT_TRUE(run_until(30, [&] { return g.current_state_name() == "run"; }));
    g.set_bool("scared_run", false);
    g.set_bool("crouch", true);
    g.set_bool("one_frame", true);
    // Both flags stay set throughout, so the second round proves that the graph comes back to
    // firing by itself.
    for (int cycle = 0; cycle < 2; ++cycle) {
        ASSERT_TRUE(run_until(120, [&] { return g.is_tag("firing_stand_tag"); })) << cycle;
        ASSERT_TRUE(run_until(120, [&] { return !g.is_tag("firing_stand_tag"); })) << "fire cycles are left between shots";
    }

    g.set_bool("crouch", false);
    g.set_bool("one_frame", false);
    g.set_bool("after_fire_simple_run", true);
    ASSERT_TRUE(run_until(120, [&] { return g.current_state_name() == "run"; })) << "on to the next cover";
    g.set_bool("after_fire_simple_run", false);
    g.set_bool("idle_pillar", true);
    EXPECT_TRUE(run_until(60, [&] { return g.is_tag("idle_for_pillar"); }));
    g.set_bool("idle_pillar", false);
    g.set_bool("start_fire_for_pillar", true);
    g.set_bool("one_frame", true);
    EXPECT_TRUE(run_until(120, [&] { return g.is_tag("firing_stand_tag"); }));

    g.set_bool("died", true);
    // A running flag is raised together with the death, so the test also shows that death wins
    // over a transition that would lead to run.
    g.set_bool("scared_run", true);
    ASSERT_TRUE(run_until(30, [&] { return g.current_state_name() == "death"; }));
    frames(120);
    EXPECT_EQ(g.current_state_name(), "death");
}

TEST_F(motion_test, patrol_graph_enters_and_leaves_each_state_its_behaviours_wait_for) {
    object& s = copy(n::patrol_rifleman);
    engine::animator& g = graph_of(s);
    // The second wait starts only if the first succeeded, and a state that is already current
    // counts as entered. The limits are 1 second to get in and about 6.7 seconds to get out.
    auto enters_then_leaves = [&](std::string_view state) {
        return run_until(60, [&] { return g.is_name(state); }) && run_until(400, [&] { return !g.is_name(state); });
    };

    g.set_float("mover_speed", 0.2f);
    ASSERT_TRUE(run_until(400, [&] { return g.current_state_name() == "walk"; }));
    // Dropping the speed from 0.2 to 0.1 must be enough to stop the walk, and idle_state must then
    // end although the speed stays there.
    g.set_float("mover_speed", 0.1f);
    EXPECT_TRUE(enters_then_leaves("idle_state"));

    g.set_bool("being_hit", true);
    EXPECT_TRUE(run_until(30, [&] { return g.is_name("hit_state_2"); })) << "a hit while idling";
    g.set_bool("being_hit", false);
    EXPECT_TRUE(run_until(120, [&] { return !g.is_name("hit_state_2"); }));

    g.set_float("mover_speed", 0.2f);
    g.set_bool("being_react", true);
    EXPECT_TRUE(enters_then_leaves("first_reaction_state"));
    g.set_bool("being_react", false);

    g.set_bool("running", true);
    ASSERT_TRUE(run_until(30, [&] { return g.current_state_name() == "run"; }));
    g.set_bool("being_hit", true);
    EXPECT_TRUE(enters_then_leaves("hit_state")) << "a hit while running";
    g.set_bool("being_hit", false);
    ASSERT_TRUE(run_until(30, [&] { return g.current_state_name() == "run"; }));

    g.set_bool("hide", true);
    g.set_bool("attack", true);
    g.set_bool("shoot", true);
    EXPECT_TRUE(enters_then_leaves("shooting_state"));
    EXPECT_TRUE(enters_then_leaves("shooting_state")) << "each shot enters the state anew";
    g.set_bool("shoot", false);
    g.set_bool("hide", false);
    g.set_bool("attack", false);
    // running is still set from before; with hide, attack and shoot cleared, the soldier must
    // crouch and then run again.
    EXPECT_TRUE(enters_then_leaves("crouch_state"));
    EXPECT_TRUE(run_until(30, [&] { return g.current_state_name() == "run"; })) << "on to the next position";
}

}  // namespace
}  // namespace content_test
