#pragma once
// The soldier's animation clips, built once from key poses of the whole body (hips, torso,
// head, legs, arms). Curves run from the soldier's Body object.

#include "engine/anim/anim_clip.hpp"

namespace content {

struct soldier_clips {
    engine::anim_clip_ptr idle;         // loop: breathing, rifle low
    engine::anim_clip_ptr ready;        // loop: rifle raised, watching
    engine::anim_clip_ptr walk;         // loop: legs and arms swing
    engine::anim_clip_ptr run;          // loop: longer stride, body leaning in
    engine::anim_clip_ptr crouch;       // once: drops behind cover and holds
    engine::anim_clip_ptr crouch_fire;  // once: rises from cover, fires, drops again
    engine::anim_clip_ptr aim;          // once: holds the aim between shots
    engine::anim_clip_ptr fire;         // once: one standing shot with recoil
    engine::anim_clip_ptr look_around;  // once: turns the upper body left and right
    engine::anim_clip_ptr idle_look;    // once: turns the head, rifle low
    engine::anim_clip_ptr hit;          // once: flinches back
    engine::anim_clip_ptr reaction;     // once: startled, arms up
    engine::anim_clip_ptr death;        // clamp: falls backwards and lies still
    engine::anim_clip_ptr blast_death;  // clamp: thrown up and back by a blast
    engine::anim_clip_ptr descend;      // loop: hanging from the parachute lines
};

// The shared set of a man with a rifle, both hands on it wherever he holds it (built on first use).
const soldier_clips& soldier_animation();
// The same clips for a man with nothing in his hands: the arms swing free.
const soldier_clips& unarmed_animation();

}  // namespace content
