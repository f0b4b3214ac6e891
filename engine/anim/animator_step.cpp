// The animator's frame: states run on, transitions are chosen and blended, and the clips of the
// states in play pose the body.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"

namespace engine {
namespace {

constexpr float min_length = 1e-4f;  // a state of no length is over as soon as it starts
constexpr float equals_tolerance = 1e-4f;

// Seconds into a state's clip at normalised time `n`.
float clip_time(const graph_state& s, float n) {
    // At n = 2.25 a looping 2 s clip gives 0.25 * 2 = 0.5 s, while one that does not loop is held
    // at 1 * 2 = 2 s.
    float fraction = s.loop ? n - std::floor(n) : std::min(n, 1.0f);
    return fraction * s.length;
}

}  // namespace

float animator::step(const graph_state& s, float dt) const {
    // Turns seconds into runs of the state: at animator speed 1, dt 0.1, state speed 2 and length
    // 0.5 s give 0.1 * 2 / 0.5 = 0.4 of a run. The floor on the length avoids dividing by zero.
    return dt * speed * s.speed / std::max(s.length, min_length);
}

bool animator::conditions_hold(const graph_transition& t) const {
    for (const auto& c : t.conditions) {
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.kind) {
            case condition_kind::is_true: ok = v != 0; break;
            case condition_kind::is_false: ok = v == 0; break;
            case condition_kind::greater: ok = v > c.threshold; break;
            case condition_kind::less: ok = v < c.threshold; break;
            case condition_kind::equals: ok = std::fabs(v - c.threshold) <= equals_tolerance; break;
        }
        if (!ok) return false;
    }
    return true;
}

// A looping state with an exit time below 1 offers the transition each time a run passes that
// point; otherwise it is offered from that point on.
bool animator::exit_reached(const graph_transition& t, const graph_state& from, float before, float now) const {
    if (!t.exit_time) return true;
    float e = *t.exit_time;
    // With e = 0.75, going from 1.7 to 1.8 gives floor(1.05) = 1 against floor(0.95) = 0, so the
    // point was passed; from 1.8 to 1.9 both are 1 and the transition is not offered again.
    if (from.loop && e < 1) return std::floor(now - e) > std::floor(before - e);
    return now >= e;
}

const graph_transition* animator::due_transition(const graph_layer& l, const layer_run& r, float before) const {
    const graph_state& from = l.states[static_cast<std::size_t>(r.state)];
    auto due = [&](std::size_t index) -> const graph_transition* {
        const graph_transition& t = l.transitions[index];
        // Without this an any-state transition whose conditions stay true would restart its
        // destination over and over.
        if (t.from == graph_transition::any_state && t.to == r.state && !t.to_self) return nullptr;
        if (!conditions_hold(t) || !exit_reached(t, from, before, r.time)) return nullptr;
        return &t;
    };
    // The first due transition wins, so list order is priority, with the any-state ones ahead.
    for (std::size_t i : l.any_state_transitions)
        if (const auto* t = due(i)) return t;
    for (std::size_t i : from.transitions)
        if (const auto* t = due(i)) return t;
    return nullptr;
}

void animator::take(const graph_transition& t, layer_run& r) {
    // Only the triggers this transition tests are used up; others stay set for later frames.
    for (const auto& c : t.conditions)
        if (graph_->parameters()[c.parameter].kind == parameter_kind::trigger) values_[c.parameter] = 0;
    if (t.duration <= 0) {
        r = {t.to, t.offset};
        return;
    }
    r.next = t.to;
    r.next_time = t.offset;
    r.elapsed = 0;
    r.duration = t.duration;
}

void animator::advance_layer(std::size_t index, float dt) {
    layer_run& r = layers_[index];
    if (r.state < 0) return;
    const graph_layer& l = graph_->layers()[index];
    const graph_state& s = l.states[static_cast<std::size_t>(r.state)];
    if (r.next >= 0) {  // blending: both states run until the blend is over
        // This branch returns before due_transition(), which is what keeps a blend from being
        // interrupted.
        r.time += step(s, dt);
        r.next_time += step(l.states[static_cast<std::size_t>(r.next)], dt);
        r.elapsed += dt;
        if (r.elapsed >= r.duration) r = {r.next, r.next_time};
        return;
    }
    // exit_reached() needs the time on both sides of the step to see a point being passed.
    float before = r.time;
    r.time += step(s, dt);
    if (const graph_transition* t = due_transition(l, r, before)) take(*t, r);
}

void animator::pose_layer(std::size_t index, pose_blend& out) {
    out.clear();
    const layer_run& r = layers_[index];
    if (r.state < 0) return;
    const auto& states = graph_->layers()[index].states;
    const graph_state& s = states[static_cast<std::size_t>(r.state)];
    // 0.1 s into a 0.25 s transition blend is 0.4, so the source weighs 0.6 and the destination
    // 0.4.
    float blend = r.next >= 0 ? clamp01(r.elapsed / std::max(r.duration, min_length)) : 0.0f;
    if (s.clip) out.add(owner(), *s.clip, clip_time(s, r.time), 1 - blend, bindings_);
    if (r.next >= 0) {
        const graph_state& n = states[static_cast<std::size_t>(r.next)];
        if (n.clip) out.add(owner(), *n.clip, clip_time(n, r.next_time), blend, bindings_);
    }
    out.resolve();
}

void animator::apply_pose() {
    if (layer_poses_.empty()) return;
    pose_blend& base = layer_poses_[0];
    pose_layer(0, base);
    // Layers go on from the bottom up, each over the mix of those below. pose_layer() has resolved
    // both sides before overlay() sees them.
    for (std::size_t i = 1; i < layer_poses_.size(); ++i) {
        pose_layer(i, layer_poses_[i]);
        base.overlay(layer_poses_[i], graph_->layers()[i].weight);
    }
    base.apply();
}

void animator::advance(float dt) {
    if (!graph_) return;
    // Layers share values_, so a trigger used up by layer 0 already reads 0 for layer 1 in the
    // same frame.
    for (std::size_t i = 0; i < layers_.size(); ++i) advance_layer(i, dt);
    if (has_curves_) apply_pose();
}

}  // namespace engine
