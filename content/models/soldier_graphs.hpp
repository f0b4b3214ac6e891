#pragma once
// The soldiers' state graphs and clip lists.
//
// Rifleman graph (the soldier that looks around, runs to cover and fires from it): bools
// "look_here_there", "idle_look", "after_fire_simple_run", "scared_run", "crouch", "one_frame",
// "idle_pillar", "after_pillar_run", "start_fire_for_pillar", "being_hit", "died"; tags
// "look_here_there_tag", "idle_look_tag", "hit_tag", "idle_for_pillar", "firing_stand_tag".
//
// Patrol graph (calm patrol, then attack): floats "mover_speed" (0.1 idle, 0.2 walking),
// "rand_idle", "rand_reaction", "rand_running"; bools "being_hit", "being_react", "running",
// "hide", "attack", "shoot", "died"; states "idle_state", "hit_state", "first_reaction_state",
// "hit_state_2", "shooting_state", "crouch_state".
//
// Both go to "death" from any state on "died" and stay there.

#include <string>
#include <vector>

#include "engine/anim/anim_clip.hpp"
#include "engine/anim/state_graph.hpp"

namespace content {

const engine::state_graph_ptr& rifleman_graph();
// The rifleman's graph with the clips of a man who carries nothing (the civilians).
const engine::state_graph_ptr& civilian_graph();
const engine::state_graph_ptr& patrol_graph();

// Clip soldier's clips by index: 0 idle, 1 walk, 2 run, 3 crouch, 4 death, 5 firing,
// 6 blast death, 7 starting clip ("ready" on the ground, "descend" for a paratrooper).
std::vector<engine::anim_clip_ptr> clip_soldier_clips(bool paratrooper);
// The names of a clip list, in order (what a clip-by-index behaviour is given).
std::vector<std::string> clip_names(const std::vector<engine::anim_clip_ptr>& clips);

}  // namespace content
