/*
 * Builds the state machines that decide which soldier clip plays. Each builder declares
 * parameters, then states with their clips and tags, then transitions, whose order within a state
 * is their priority. The rifleman builder takes its clip set as an argument, so riflemen and
 * civilians behave alike and differ only in their arms and rifle. Finished graphs are kept in
 * function statics, built on first use and shared by every later caller. The last two functions
 * serve code that picks clips by index or name instead of through a graph.
 */
#include "content/models/soldier_graphs.hpp"

#include <functional>
#include <initializer_list>

#include "content/models/soldier_anim.hpp"
#include "engine/anim/state_graph_builder.hpp"

namespace content {

using engine::state_graph_builder;
using transition = state_graph_builder::transition_ref;

namespace {

constexpr float blend = 0.12f;

// The same transition from several states; `conditions` fills in each one.
void from_each(state_graph_builder& b, std::initializer_list<const char*> sources, const char* to,
               const std::function<void(transition&)>& conditions) {
    // The order of sources does not matter, as each gets its own transition. The order of the
    // `from_each` calls does, because it ranks the transitions leaving any one state.
    for (const char* from : sources) {
        transition t = b.transition(from, to);
        t.duration(blend);
        conditions(t);
    }
}

// Declares "died" itself, so the builders leave it out of their own lists. No transition leads out
// of "death", and its clip does not loop, so the body stays down.
void add_death(state_graph_builder& b, const soldier_clips& c) {
    b.add_bool("died");
    b.state("death", "death_tag").clip(c.death).loop(false);
    b.transition_from_any("death").when_true("died").duration(0.1f);
}

engine::state_graph_ptr build_rifleman_graph(const soldier_clips& c) {
    state_graph_builder b;
    // Some names serve twice: "idle_pillar" is both a parameter and a state, while the parameter
    // "crouch" leads to the state "crouch_hold".
    for (const char* p : {"look_here_there", "idle_look", "after_fire_simple_run", "scared_run", "crouch", "one_frame",
                          "idle_pillar", "after_pillar_run", "start_fire_for_pillar", "being_hit"})
        b.add_bool(p);
    add_death(b, c);  // first: any-state transitions are checked before the others
    b.state("walk", "walk_tag").clip(c.walk).loop();
    b.state("idle").clip(c.idle).loop();
    b.state("look_here_there", "look_here_there_tag").clip(c.look_around).loop(false);
    b.state("idle_look", "idle_look_tag").clip(c.idle_look).loop(false);
    b.state("run", "run_tag").clip(c.run).loop();
    b.state("hit", "hit_tag").clip(c.hit).loop(false);
    b.state("crouch_hold").clip(c.crouch).loop(false);
    // Shares its tag with "fire_pillar", so shots from either kind of cover can be counted by one
    // tag.
    b.state("fire_crouch", "firing_stand_tag").clip(c.crouch_fire).loop(false);
    b.state("idle_pillar", "idle_for_pillar").clip(c.ready).loop();
    // Same clip and tag as "run", but a state of its own: "run" falls back to "idle" without
    // looking at "after_pillar_run", so a man running on that flag alone would stop at once.
    b.state("pillar_run", "run_tag").clip(c.run).loop();
    b.state("pillar_aim").clip(c.aim).loop(false);
    b.state("fire_pillar", "firing_stand_tag").clip(c.fire).loop(false);
    b.base_layer().default_state("walk");

    // Order per state matters: the first transition whose conditions hold is taken.
    from_each(b, {"walk", "idle"}, "look_here_there", [](transition& t) { t.when_true("look_here_there"); });
    from_each(b, {"walk", "idle"}, "idle_look", [](transition& t) { t.when_true("idle_look"); });
    // Crouching and firing states are not sources, so a hit there causes no flinch. In "walk" and
    // "idle" the two looks above rank higher, and a look has no way to "hit".
    from_each(b, {"walk", "idle", "run", "idle_pillar", "pillar_aim"}, "hit", [](transition& t) { t.when_true("being_hit"); });
    // Has no exit time, so fear cuts a look or a flinch short. "after_fire_simple_run" below does
    // not list the look states and has to wait until the look is over.
    from_each(b, {"walk", "idle", "look_here_there", "idle_look", "hit", "idle_pillar", "pillar_aim", "crouch_hold"}, "run",
              [](transition& t) { t.when_true("scared_run"); });
    from_each(b, {"walk", "idle", "hit", "idle_pillar", "pillar_aim", "crouch_hold"}, "run",
              [](transition& t) { t.when_true("after_fire_simple_run"); });
    // The guard on "scared_run" matters most in "run", where no earlier rule catches that flag.
    // With both flags set and no guard, he would drop into "crouch_hold", be sent back to "run",
    // and go on switching between them.
    from_each(b, {"walk", "idle", "run", "idle_pillar", "pillar_run", "pillar_aim"}, "crouch_hold", [](transition& t) { t.when_true("crouch").when_false("scared_run"); });
    // "idle_pillar" leaves for "run" on either run flag, so both must be clear before he may enter
    // it, or the two states would alternate.
    from_each(b, {"walk", "idle", "run", "crouch_hold"}, "idle_pillar", [](transition& t) {
        t.when_true("idle_pillar").when_false("scared_run").when_false("after_fire_simple_run");
    });
    from_each(b, {"idle_pillar"}, "pillar_run", [](transition& t) { t.when_true("after_pillar_run"); });
    // While "after_pillar_run" is set he keeps running even if he has been told to fire; clearing
    // it lets "pillar_run" go over to aiming.
    from_each(b, {"idle_pillar", "pillar_run", "walk", "idle", "run"}, "pillar_aim",
              [](transition& t) { t.when_true("start_fire_for_pillar").when_false("after_pillar_run"); });

    // A fire cycle: up from cover (or out from the pillar), shoot, back; each cycle leaves the
    // firing stance so the soldier can count it.
    b.transition("crouch_hold", "fire_crouch").when_true("crouch").when_true("one_frame").exit_time(1).duration(blend);
    // Needs no flag, so a shot once begun plays to its end. The next one needs "one_frame" again
    // and a full pass of the crouch clip.
    b.transition("fire_crouch", "crouch_hold").exit_time(1);
    // The aim clip must finish first. With both flags held, 0.3 s of aiming and 0.7 s of firing
    // give about one shot a second.
    b.transition("pillar_aim", "fire_pillar").when_true("start_fire_for_pillar").when_true("one_frame").exit_time(1).duration(blend);
    b.transition("fire_pillar", "pillar_aim").exit_time(1);
    // Look-arounds and flinches end by themselves, without a blend, so the tag is gone at once.
    b.transition("look_here_there", "walk").exit_time(1);
    b.transition("idle_look", "walk").exit_time(1);
    b.transition("hit", "run").when_true("scared_run").exit_time(1);
    // Unconditional, so it comes after the other ways out of "hit".
    b.transition("hit", "idle").exit_time(1);
    b.transition("pillar_run", "run").when_true("after_fire_simple_run").duration(blend);
    // Every flag tested here either keeps him running or leads from "run" to another state. Only
    // when all are clear does he stop.
    b.transition("run", "idle").when_false("scared_run").when_false("after_fire_simple_run").when_false("crouch")
        .when_false("idle_pillar").when_false("start_fire_for_pillar").duration(blend);
    return b.build();
}

engine::state_graph_ptr build_patrol_graph() {
    const soldier_clips& c = soldier_animation();
    state_graph_builder b;
    // 0.1 lies below the 0.15 walking threshold, so a new patrol soldier starts out standing.
    b.add_float("mover_speed", 0.1f).add_float("rand_idle").add_float("rand_reaction").add_float("rand_running");
    for (const char* p : {"being_hit", "being_react", "running", "hide", "attack", "shoot"}) b.add_bool(p);
    add_death(b, c);
    b.state("idle_state", "idle_tag").clip(c.look_around).loop(false);
    b.state("stand").clip(c.idle).loop();
    b.state("walk", "walk_tag").clip(c.walk).loop();
    b.state("run", "run_tag").clip(c.run).loop();
    b.state("hit_state", "hit_tag").clip(c.hit).loop(false);
    // Looks the same as "hit_state"; the separate name tells a man hit while standing from one hit
    // on the move.
    b.state("hit_state_2", "hit_tag").clip(c.hit).loop(false);
    b.state("first_reaction_state", "reaction_tag").clip(c.reaction).loop(false);
    // He rises from his cover for each shot and drops back behind it.
    b.state("shooting_state", "firing_stand_tag").clip(c.crouch_fire).loop(false);
    b.state("aim").clip(c.aim).loop(false);
    b.state("crouch_state", "crouch_tag").clip(c.crouch).loop(false);
    b.base_layer().default_state("idle_state");

    // Must come before the general rule below, which would otherwise take every hit. At speed 0.1
    // he enters "hit_state_2"; at 0.2 this test fails and he enters "hit_state".
    from_each(b, {"idle_state", "stand"}, "hit_state_2",
              [](transition& t) { t.when_true("being_hit").when_less("mover_speed", 0.11f); });
    from_each(b, {"idle_state", "stand", "walk", "run", "first_reaction_state"}, "hit_state",
              [](transition& t) { t.when_true("being_hit"); });
    from_each(b, {"idle_state", "stand", "walk"}, "first_reaction_state", [](transition& t) { t.when_true("being_react"); });
    // Ranks above "running", so a walking man with both flags set shoots first. "idle_state" is
    // not a source and must reach "stand" before he can fire.
    from_each(b, {"stand", "run", "walk", "aim"}, "shooting_state", [](transition& t) { t.when_true("shoot"); });
    // Clearing "running" does not end the run: "run" is left only by a hit, a shot or death.
    from_each(b, {"idle_state", "stand", "walk"}, "run", [](transition& t) { t.when_true("running"); });
    from_each(b, {"idle_state", "stand"}, "walk", [](transition& t) { t.when_greater("mover_speed", 0.15f); });
    // Stopping leads to "idle_state", so he looks around once before he simply stands. Speeds of
    // 0.1 and 0.2 fall clearly on either side of 0.15.
    b.transition("walk", "idle_state").when_less("mover_speed", 0.15f).duration(blend);
    b.transition("aim", "crouch_state").when_false("shoot").duration(blend);
    // States the soldiers wait on end without a blend, so the next one is seen at once.
    b.transition("idle_state", "stand").exit_time(1);
    // "aim" is where the next step is chosen: if "shoot" is still set he fires again, otherwise he
    // drops into "crouch_state".
    b.transition("shooting_state", "aim").exit_time(1);
    // Comes before the unconditional exit to "stand", which would otherwise win and delay the run
    // by a state.
    b.transition("crouch_state", "run").when_true("running").exit_time(1);
    b.transition("crouch_state", "stand").exit_time(1);
    // The same pair of exits for each interruption. If "being_hit" is still set when he reaches
    // "stand", he flinches again, so whoever sets it has to clear it in time.
    for (const char* s : {"hit_state", "hit_state_2", "first_reaction_state"}) {
        b.transition(s, "run").when_true("running").exit_time(1);
        b.transition(s, "stand").exit_time(1);
    }
    return b.build();
}

}  // namespace

const engine::state_graph_ptr& rifleman_graph() {
    static const engine::state_graph_ptr g = build_rifleman_graph(soldier_animation());
    return g;
}

const engine::state_graph_ptr& civilian_graph() {
    // A separate graph is needed because states hold their clips; parameters, states and tags
    // match the rifleman's, so the same code can drive both.
    static const engine::state_graph_ptr g = build_rifleman_graph(unarmed_animation());
    return g;
}

const engine::state_graph_ptr& patrol_graph() {
    static const engine::state_graph_ptr g = build_patrol_graph();
    return g;
}

// Both variants have eight entries and differ only in the last, so an index below 7 means the same
// for every soldier. The clips come from the armed set.
std::vector<engine::anim_clip_ptr> clip_soldier_clips(bool paratrooper) {
    const soldier_clips& c = soldier_animation();
    return {c.idle, c.walk, c.run, c.crouch, c.death, c.fire, c.blast_death, paratrooper ? c.descend : c.ready};
}

// Reads each name through its pointer, so the list must not contain null clips. The names are the
// clips' own, which can differ from the field names: `look_around` is called "look_here_there".
std::vector<std::string> clip_names(const std::vector<engine::anim_clip_ptr>& clips) {
    std::vector<std::string> names;
    names.reserve(clips.size());
    for (const auto& c : clips) names.push_back(c->name);
    return names;
}

}  // namespace content
