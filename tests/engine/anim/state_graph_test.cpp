// State graphs and the animator: which state and tag parameter settings lead to, exit times on
// looping and one-shot states, any-state transitions, triggers, blends, layers, unknown names,
// bad graphs, copies and game time.
#include <gtest/gtest.h>

#include <functional>

#include "anim_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/state_graph_builder.hpp"
#include "engine/core/object.hpp"

namespace {

using anim_test::anim_world;
using engine::animator;
using engine::state_graph_builder;
using engine::state_graph_ptr;

// A small soldier body: idles, walks on "mover_speed", looks around once on "look", flinches on
// the "hit" trigger, and dies from any state on "died".
state_graph_ptr soldier_graph() {
    // The speed starts at 0.1, below the walking threshold, and idle is added first, so a fresh
    // animator stands idle until a parameter changes.
    state_graph_builder b;
    b.add_float("mover_speed", 0.1f).add_bool("look").add_bool("died").add_trigger("hit");
    b.state("idle", "idle_tag").clip("idle", 1.0f).loop();
    b.state("walk", "walk_tag").clip("walk", 1.0f).loop();
    // Not looped, so at quarter-second frames it is over two frames after the one that enters it.
    b.state("look", "look_tag").clip("look_around", 0.5f);
    b.state("hit", "hit_tag").clip("flinch", 0.25f);
    b.state("death", "dead_tag").clip("die", 1.0f);
    // Both speed tests are strict, so at exactly 0.15 neither holds and the body keeps whichever
    // state it is in.
    b.transition("idle", "walk").when_greater("mover_speed", 0.15f);
    b.transition("walk", "idle").when_less("mover_speed", 0.15f);
    b.transition("idle", "look").when_true("look");
    b.transition("look", "idle").exit_time(1.0f);
    b.transition("hit", "idle");  // no conditions: leaves when the flinch is over
    b.transition_from_any("hit").when_true("hit");
    // Taken ahead of a state's own transitions: with walking speed and death both set while idle,
    // the first frame leads to death.
    b.transition_from_any("death").when_true("died");
    return b.build();
}

class graph_test : public anim_world {
protected:
    engine::object& body = w.create("body");
    // Added while the fixture is built, after the body and the animation service it depends on.
    // Each test therefore starts with its own animator in idle.
    animator& anim = body.add<animator>(soldier_graph());
};

// One row of the table: parameters set once before the first step, the number of frames to run,
// and the state and tag expected afterwards.
struct graph_case {
    const char* label;
    std::function<void(animator&)> set;
    int frames;
    const char* state;
    const char* tag;
};

class graph_table : public graph_test, public ::testing::WithParamInterface<graph_case> {};

TEST_P(graph_table, parameters_lead_to_the_expected_state) {
    const auto& c = GetParam();
    c.set(anim);
    // The frame that takes a transition enters the new state at time zero. The look state is thus
    // entered on frame 1, is at 0.25 s on frame 2 and gives way to idle on frame 3. The flinch
    // ends on frame 2, and the third frame shows that the spent trigger does not start it again.
    frames(c.frames);
    EXPECT_EQ(anim.current_state_name(), c.state);
    EXPECT_EQ(anim.current_state_tag(), c.tag);
    EXPECT_TRUE(anim.is_tag(c.tag));
    EXPECT_TRUE(anim.is_name(c.state));
}

// Frames of 0.25 s.
INSTANTIATE_TEST_SUITE_P(
    soldier, graph_table,
    ::testing::Values(
        graph_case{"defaults_idle", [](animator&) {}, 3, "idle", "idle_tag"},
        graph_case{"walking_speed_walks", [](animator& a) { a.set_float("mover_speed", 0.2f); }, 1, "walk", "walk_tag"},
        graph_case{"on_the_threshold_stays", [](animator& a) { a.set_float("mover_speed", 0.15f); }, 2, "idle", "idle_tag"},
        graph_case{"look_enters_the_look_state", [](animator& a) { a.set_bool("look", true); }, 1, "look", "look_tag"},
        graph_case{"look_lasts_until_the_clip_is_over", [](animator& a) { a.set_bool("look", true); }, 2, "look", "look_tag"},
        graph_case{"look_over_returns_to_idle", [](animator& a) { a.set_bool("look", true); }, 3, "idle", "idle_tag"},
        graph_case{"died_from_idle", [](animator& a) { a.set_bool("died", true); }, 1, "death", "dead_tag"},
        graph_case{"died_outranks_walking",
                   [](animator& a) { a.set_float("mover_speed", 0.2f); a.set_bool("died", true); }, 1, "death", "dead_tag"},
        graph_case{"dead_stays_dead", [](animator& a) { a.set_bool("died", true); }, 12, "death", "dead_tag"},
        graph_case{"hit_flinches", [](animator& a) { a.set_trigger("hit"); }, 1, "hit", "hit_tag"},
        graph_case{"flinch_is_over_and_the_trigger_spent", [](animator& a) { a.set_trigger("hit"); }, 3, "idle", "idle_tag"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(graph_test, any_state_transition_does_not_restart_its_destination) {
    anim.set_bool("died", true);
    frames(8);
    // Seven frames after entry make 1.75. The value passes 1 although the state does not loop, so
    // it can tell how long the body has been dead; re-entry would have set it back to 0.
    EXPECT_FLOAT_EQ(anim.current_normalized_time(), 1.75f);  // entered on frame 1, never re-entered
}

TEST_F(graph_test, a_trigger_is_spent_by_the_transition_that_takes_it) {
    anim.set_trigger("hit");
    // A trigger reads as true through the bool getter while it waits to be taken.
    EXPECT_TRUE(anim.get_bool("hit"));
    frames(1);
    EXPECT_FALSE(anim.get_bool("hit"));
}

TEST_F(graph_test, walking_back_to_idle_and_reading_back_a_float) {
    anim.set_float("mover_speed", 0.2f);
    frames(2);
    anim.set_float("mover_speed", 0.1f);
    EXPECT_LT(anim.get_float("mover_speed"), 0.11f);
    frames(1);
    EXPECT_EQ(anim.current_state_name(), "idle");
}

TEST_F(graph_test, unknown_names_and_wrong_kinds_are_logged_and_change_nothing) {
    anim.set_bool("nope", true);
    anim.set_float("died", 1);
    // Here look is a bool, not a trigger. Were the call accepted, the step below would leave idle
    // for the look state.
    anim.set_trigger("look");
    EXPECT_FALSE(anim.get_bool("mover_speed"));
    anim.play("flying");
    // Parameters act on the state during a step, so without this frame a value wrongly accepted
    // would go unnoticed.
    frames(1);
    EXPECT_EQ(anim.current_state_name(), "idle");
    EXPECT_FALSE(anim.get_bool("died"));
    EXPECT_TRUE(engine::log_control::contains("set_bool of unknown parameter \"nope\""));
    EXPECT_TRUE(engine::log_control::contains("set_float of parameter \"died\", which is a bool"));
    EXPECT_TRUE(engine::log_control::contains("play of unknown state \"flying\""));
}

TEST_F(graph_test, play_jumps_to_a_state_at_once) {
    // The arguments after the name are the layer and the normalized start time. No frame is
    // stepped before the checks: the jump happens within the call, and at the default speed a step
    // could send walk straight back to idle.
    anim.play("walk", 0, 0.5f);
    EXPECT_EQ(anim.current_state_name(), "walk");
    EXPECT_FLOAT_EQ(anim.current_normalized_time(), 0.5f);
}

TEST_F(graph_test, time_scale_zero_holds_the_graph) {
    anim.set_bool("died", true);
    w.time().set_time_scale(0);
    frames(4);
    // The parameter is already set but no transition is taken while time stands still; the first
    // frame after time resumes takes it.
    EXPECT_EQ(anim.current_state_name(), "idle");
    EXPECT_FLOAT_EQ(anim.current_normalized_time(), 0.0f);
    w.time().set_time_scale(1);
    frames(1);
    EXPECT_EQ(anim.current_state_name(), "death");
}

TEST_F(graph_test, speed_scales_how_fast_states_run) {
    anim.speed = 2;
    anim.set_bool("look", true);
    frames(1);  // enters the look state
    // Cleared so that idle, once reached, has no reason to leave for the look state again.
    anim.set_bool("look", false);
    frames(1);  // 0.5 s of look at double speed: over
    EXPECT_EQ(anim.current_state_name(), "idle");
}

// A firing stance that loops; the shot can only leave it where the stance passes its middle.
class exit_time_test : public anim_world {
protected:
    static state_graph_ptr graph() {
        state_graph_builder b;
        b.add_bool("shoot");
        b.state("aim").clip("aim", 1.0f).loop();
        b.state("fire", "firing_stand_tag").clip("fire", 1.0f);
        // Needs both the parameter and the exit point, so a request made early waits for the
        // middle of the stance.
        b.transition("aim", "fire").when_true("shoot").exit_time(0.5f);
        // Has no condition, so a shot always ends in aim: the blend starts at 0.75 of the fire
        // clip and takes half a second.
        b.transition("fire", "aim").exit_time(0.75f).duration(0.5f);
        return b.build();
    }
    animator& anim = w.create("body").add<animator>(graph());
};

TEST_F(exit_time_test, a_looping_state_leaves_only_when_a_run_passes_the_exit_time) {
    frames(3);  // 0.75: past this run's exit point
    anim.set_bool("shoot", true);
    // The parameter is set, yet the stance stays through 1.0 and 1.25. An exit time on a loop is a
    // point to be crossed in each run; a plain test for time beyond 0.5 would have left on the
    // first of these frames.
    frames(2);  // 1.25
    EXPECT_EQ(anim.current_state_name(), "aim");
    frames(1);  // 1.5
    EXPECT_EQ(anim.current_state_name(), "fire");
    EXPECT_TRUE(anim.is_tag("firing_stand_tag"));
}

TEST_F(exit_time_test, a_blend_keeps_the_source_current_until_it_is_over) {
    anim.set_bool("shoot", true);
    // The stance reaches 0.5 on the second frame with the request already set, so fire begins
    // there at time zero.
    frames(2);  // into "fire" at 0.5
    anim.set_bool("shoot", false);
    frames(3);  // fire reaches 0.75 and the blend back starts
    // Code that polls the current state or its tag still sees fire during the blend; the
    // destination shows up just as the next state.
    EXPECT_EQ(anim.current_state_name(), "fire");
    EXPECT_TRUE(anim.in_transition());
    EXPECT_EQ(anim.next_state_name(), "aim");
    frames(2);
    EXPECT_FALSE(anim.in_transition());
    EXPECT_EQ(anim.current_state_name(), "aim");
    // Aim started from zero with the blend and ran for its two frames of 0.25 s.
    EXPECT_FLOAT_EQ(anim.current_normalized_time(), 0.5f);  // it ran during the blend
}

TEST_F(anim_world, bad_transitions_are_logged_and_left_out) {
    state_graph_builder b;
    b.add_bool("go").add_float("speed");
    b.state("a");
    b.state("b");
    // Three transitions, each with a different mistake: a missing destination, an undeclared
    // parameter, and a bool compared as a number. The builder logs each and drops it, but still
    // returns a usable graph.
    b.transition("a", "nowhere").when_true("go");
    b.transition("a", "b").when_true("undeclared");
    b.transition("a", "b").when_greater("go", 0.5f);
    auto graph = b.build();
    EXPECT_TRUE(engine::log_control::contains("to \"nowhere\" names a state that does not exist"));
    EXPECT_TRUE(engine::log_control::contains("tests an undeclared parameter \"undeclared\""));
    EXPECT_TRUE(engine::log_control::contains("tests parameter \"go\" the wrong way"));
    EXPECT_TRUE(graph->layers()[0].transitions.empty());
    auto& anim = w.create("body").add<animator>(graph);
    anim.set_bool("go", true);
    frames(4);
    // Keeping any of the three could have opened a way out of the first state, since the parameter
    // is now set. States without clips are valid and can be stood in.
    EXPECT_EQ(anim.current_state_name(), "a");
}

TEST_F(anim_world, layers_run_side_by_side) {
    state_graph_builder b;
    b.add_bool("aim");
    // Added before any other layer is named, so it goes into layer 0. States added after a layer
    // call belong to that layer.
    b.state("walk").loop();
    // The default may be named before its state is added, as this chain does.
    b.add_layer("arms").default_state("rest").state("rest", "arms_down");
    b.add_layer("head").state("raise", "arms_up");
    auto& anim = w.create("body").add<animator>(b.build());
    EXPECT_EQ(anim.layer_count(), 3u);
    // Read without stepping the world: each layer already stands in its starting state when the
    // animator is created.
    EXPECT_EQ(anim.current_state_tag(1), "arms_down");
    // This layer names no default, so its one state is current.
    EXPECT_EQ(anim.current_state_name(2), "raise");
    // An index past the last layer gives an empty name instead of failing.
    EXPECT_EQ(anim.current_state_name(7), "");
}

TEST_F(graph_test, template_copies_share_the_graph_and_keep_parameter_values) {
    engine::object& tmpl = w.create_template("soldier");
    auto& original = tmpl.add<animator>(soldier_graph());
    original.set_float("mover_speed", 0.2f);
    auto* copy = w.instantiate(tmpl).get<animator>();
    ASSERT_NE(copy, nullptr);
    // The graph is shared by pointer, while parameter values are held per animator and carried
    // over when the copy is made.
    EXPECT_EQ(copy->graph(), original.graph());
    EXPECT_FLOAT_EQ(copy->get_float("mover_speed"), 0.2f);
    // The fixture's body and the new copy; the template's own animator is not counted.
    EXPECT_EQ(system.animator_count(), 2u);
    frames(1);
    EXPECT_EQ(copy->current_state_name(), "walk");
    // The template holds the same walking speed but is not run, so it stays in its starting state.
    EXPECT_EQ(original.current_state_name(), "idle");
}

}  // namespace
