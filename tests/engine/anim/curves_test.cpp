// Transform curves: keyed positions, Euler and quaternion rotations and scales move the animated
// object's children; cross-fades and graph transitions blend them; game time scale 0 holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "anim_fixture.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/pose_blend.hpp"
#include "engine/anim/state_graph_builder.hpp"
#include "engine/core/object.hpp"

namespace {

using anim_test::anim_world;
using engine::anim_clip;
using engine::animation;
using engine::make_clip;
using engine::vec3;
using engine::wrap_mode;

// Checks that keyed curves pose an object and the children named by path below it. Most tests
// build clips, add an animation or an animator to the soldier and step the world in quarter
// seconds, so each expected pose can be worked out from the clip time. Two go below the
// components: one drives pose_blend by hand through clear, add, resolve, overlay and apply, the
// other samples curves directly. Comparisons allow a small error, except in the sampling test,
// which wants exact equality.
void expect_near(const vec3& a, const vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Signed pitch of a local rotation, in degrees.
float pitch_of(const engine::object& o) {
    // The engine gives angles from 0 to 360, so a pitch of -30 reads as 330 and is brought back to
    // -30 here.
    float x = o.local_euler_angles().x;
    return x > 180 ? x - 360 : x;
}

// The legs swing in opposite phase. The key at 1 repeats the key at 0, so the loop has no jump
// where it wraps.
anim_clip walk_clip() {
    anim_clip c{"walk", 1.0f, wrap_mode::loop, {}};
    c.euler_rotation("Hips/LeftLeg", {{0, {-30, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {-30, 0, 0}}});
    c.euler_rotation("Hips/RightLeg", {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {30, 0, 0}}});
    return c;
}

class curves : public anim_world {
protected:
    // Members are built in this order and each child needs its parent, so the order of these lines
    // matters. The names make up the paths the clips use, such as "Hips/LeftLeg", counted from the
    // soldier, who is not named in them.
    engine::object& soldier = w.create("soldier");
    engine::object& hips = w.create("Hips", &soldier);
    engine::object& left = w.create("LeftLeg", &hips);
    engine::object& right = w.create("RightLeg", &hips);
};

TEST_F(curves, a_walk_swings_the_legs_through_the_child_paths) {
    soldier.add<animation>(std::vector{make_clip(walk_clip())});
    // The first frame shows the clip at 0.25, halfway from -30 to 30, so 0. Then 0.5 gives 30,
    // 0.75 gives 0, 1.0 wraps to the start at -30, and 1.25 gives 0 again.
    const float expected_left[] = {0, 30, 0, -30, 0};  // every quarter second
    for (float pitch : expected_left) {
        frames(1);
        EXPECT_NEAR(pitch_of(left), pitch, 1e-3f);
        EXPECT_NEAR(pitch_of(right), -pitch, 1e-3f);
    }
}

TEST_F(curves, position_quaternion_and_scale_keys_interpolate_linearly) {
    anim_clip c{"bolt", 1.0f, wrap_mode::clamp_forever, {}};
    // An empty path drives the object that carries the animation.
    c.position("", {{0, {0, 0, 0}}, {1, {0, 0, -0.1f}}});
    c.rotation("Hips", {{0, engine::quat::identity()}, {1, engine::angle_axis(90, vec3::up())}});
    c.scale("Hips/LeftLeg", {{0.5f, {1, 1, 1}}, {1, {2, 2, 2}}});
    soldier.add<animation>(std::vector{make_clip(std::move(c))});
    frames(2);
    expect_near(soldier.local_position(), {0, 0, -0.05f});
    // At 0.5 the turn is halfway, 45 of 90 degrees. The angle between the rotations is compared,
    // since a quaternion and its negative are the same rotation.
    EXPECT_NEAR(engine::angle_between(hips.local_rotation(), engine::angle_axis(45, vec3::up())), 0, 1e-2f);
    expect_near(left.local_scale(), {1, 1, 1});  // before its first key: the first key's value
    frames(1);
    // 0.75 lies halfway between the scale keys at 0.5 and 1, so 1 and 2 give 1.5.
    expect_near(left.local_scale(), {1.5f, 1.5f, 1.5f});
    // This reaches 1.75, past the clip's end. A looping clip would stand at 0.75 and give -0.075
    // instead of the last key's -0.1.
    frames(4);  // held at the end
    expect_near(soldier.local_position(), {0, 0, -0.1f});
}

TEST_F(curves, a_cross_fade_blends_the_poses_by_weight) {
    anim_clip stand{"stand", 1.0f, wrap_mode::loop, {}};
    // A single key holds one pose for the whole clip, so the heights below depend on the fade's
    // weights and not on clip time.
    stand.position("Hips", {{0, {0, 1, 0}}});
    anim_clip crouch{"crouch", 1.0f, wrap_mode::loop, {}};
    crouch.position("Hips", {{0, {0, 0.5f, 0}}});
    auto& anim = soldier.add<animation>(std::vector{make_clip(stand), make_clip(crouch)});
    frames(1);
    expect_near(hips.local_position(), {0, 1, 0});
    anim.cross_fade("crouch", 1.0f);
    frames(2);
    // Half of the one-second fade is done: 0.5 * 1 + 0.5 * 0.5 = 0.75.
    expect_near(hips.local_position(), {0, 0.75f, 0});
    frames(2);
    expect_near(hips.local_position(), {0, 0.5f, 0});
}

TEST_F(curves, a_missing_child_is_logged_and_the_other_curves_still_move) {
    anim_clip c = walk_clip();
    c.position("Hips/Tail", {{0, {0, 0, 0}}, {1, {1, 0, 0}}});
    soldier.add<animation>(std::vector{make_clip(std::move(c))});
    frames(2);
    // The fixture's constructor clears the log, so the line found here was written by this test.
    EXPECT_TRUE(engine::log_control::contains("no child \"Hips/Tail\""));
    EXPECT_NEAR(pitch_of(left), 30, 1e-3f);
}

TEST_F(curves, time_scale_zero_freezes_the_pose) {
    soldier.add<animation>(std::vector{make_clip(walk_clip())});
    frames(1);
    w.time().set_time_scale(0);
    frames(3);
    EXPECT_NEAR(pitch_of(left), 0, 1e-3f);
    w.time().set_time_scale(1);
    frames(1);
    // The clip goes on from 0.25 to 0.5, which is 30. Had it run through the three frozen frames
    // it would stand at 1.25 and give 0.
    EXPECT_NEAR(pitch_of(left), 30, 1e-3f);
}

TEST_F(curves, graph_states_pose_the_body_and_transitions_blend_them) {
    anim_clip up{"up", 1.0f, wrap_mode::loop, {}};
    up.position("Hips", {{0, {0, 1, 0}}});
    anim_clip down{"down", 1.0f, wrap_mode::loop, {}};
    down.position("Hips", {{0, {0, 0, 0}}});
    engine::state_graph_builder b;
    b.add_bool("crouch");
    b.state("stand").clip(make_clip(up));
    b.state("crouch").clip(make_clip(down));
    // The transition waits for the flag and then takes as long as one clip. "stand" is added first
    // and is the state the graph begins in.
    b.transition("stand", "crouch").when_true("crouch").duration(1.0f);
    auto& graph = soldier.add<engine::animator>(b.build());
    frames(1);
    expect_near(hips.local_position(), {0, 1, 0});
    graph.set_bool("crouch", true);
    frames(1);  // the transition starts
    frames(2);
    // The frame that starts the transition adds no weight, so two more frames make exactly half of
    // it.
    expect_near(hips.local_position(), {0, 0.5f, 0});
    frames(2);
    EXPECT_EQ(graph.current_state_name(), "crouch");
    expect_near(hips.local_position(), {0, 0, 0});
}

TEST_F(curves, template_copies_move_their_own_children) {
    engine::object& tmpl = w.create_template("walker");
    w.create("LeftLeg", &w.create("Hips", &tmpl));
    tmpl.add<animation>(std::vector{make_clip(walk_clip())});
    engine::object& copy = w.instantiate(tmpl);
    frames(2);
    // The copy's curves must bind to the copy's own children: its leg is at the 0.5 pose of 30
    // while the template's leg has not moved.
    EXPECT_NEAR(pitch_of(*copy.find_child("Hips/LeftLeg")), 30, 1e-3f);
    EXPECT_NEAR(pitch_of(*tmpl.find_child("Hips/LeftLeg")), 0, 1e-3f);
}

// A mix is reused frame after frame: what last frame's clips drove and this frame's do not is
// neither written nor taken for a pose below an upper layer, which blends from where it stands.
TEST_F(curves, a_reused_mix_forgets_what_it_drove_last_frame) {
    anim_clip raise{"raise", 1.0f, wrap_mode::loop, {}};
    raise.position("Hips", {{0, {0, 1, 0}}});
    anim_clip kick{"kick", 1.0f, wrap_mode::loop, {}};
    kick.position("Hips/LeftLeg", {{0, {0, 0, 1}}});
    anim_clip lift{"lift", 1.0f, wrap_mode::loop, {}};
    lift.position("Hips", {{0, {0, 3, 0}}});
    // One set of bindings serves both blends and all three clips.
    engine::curve_bindings bindings;
    engine::pose_blend base, upper;
    base.add(soldier, raise, 0, 1, bindings);
    base.resolve();
    base.apply();
    expect_near(hips.local_position(), {0, 1, 0});

    // Moved by hand to a height no clip uses. The next mix drives only the leg, so a leftover Hips
    // entry would show by pulling this back to 1.
    hips.set_local_position({0, 5, 0});
    base.clear();
    base.add(soldier, kick, 0, 1, bindings);
    base.resolve();
    base.apply();
    expect_near(hips.local_position(), {0, 5, 0});
    expect_near(left.local_position(), {0, 0, 1});

    base.clear();
    base.add(soldier, kick, 0, 1, bindings);
    base.resolve();
    upper.clear();
    upper.add(soldier, lift, 0, 1, bindings);
    upper.resolve();
    // The base does not drive Hips, so the upper layer blends from where it stands: halfway from 5
    // to 3 is 4. A leftover pose of 1 would give 2.
    base.overlay(upper, 0.5f);
    base.apply();
    expect_near(hips.local_position(), {0, 4, 0});
}

// A clip is shared by a crowd: soldiers at different times, read in turn, each get their own
// pose, and reading the angles of an Euler curve never stands in for its rotation.
TEST(shared_curves, interleaved_times_sample_as_a_fresh_curve_would) {
    anim_clip c{"run", 1.0f, wrap_mode::loop, {}};
    c.position("", {{0, {0, 0, 0}}, {1, {0, 0, 2}}});
    c.euler_rotation("Hips", {{0, {-40, 0, 0}}, {1, {40, 0, 0}}});
    c.rotation("Hips/LeftLeg", {{0, engine::quat::identity()}, {1, engine::angle_axis(90, vec3::up())}});
    // Copied before anything is sampled, so it carries no trace of earlier reads.
    const anim_clip fresh = c;
    // Holds repeats, steps back and steps forward, so a curve that relied on time only moving on,
    // or on its last answer, would differ from the fresh one.
    const float times[] = {0.25f, 0.25f, 0.75f, 0.25f, 0.5f, 0.5f, 0.75f};
    for (float t : times) {
        SCOPED_TRACE(t);
        for (std::size_t i = 0; i < c.curves.size(); ++i) {
            const engine::transform_curve& shared = c.curves[i];
            engine::transform_curve alone = fresh.curves[i];
            if (shared.property == engine::curve_property::rotation) {
                // The angles are read before the rotation. When a time comes twice in a row, this
                // read follows a rotation sampled at that same time, which is where one could be
                // mistaken for the other.
                EXPECT_EQ(shared.sample_vec3(t), alone.sample_vec3(t));  // the angles, not the last rotation
                engine::quat q = shared.sample_rotation(t), e = alone.sample_rotation(t);
                EXPECT_EQ(std::make_tuple(q.x, q.y, q.z, q.w), std::make_tuple(e.x, e.y, e.z, e.w));
            } else {
                EXPECT_EQ(shared.sample_vec3(t), alone.sample_vec3(t));
            }
        }
    }
}

}  // namespace
