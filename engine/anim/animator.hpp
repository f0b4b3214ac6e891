#pragma once
// The state-graph player on an object: it holds the graph's parameter values and, per layer,
// the state it is in, how far that state has run and any transition under way. The game sets
// bools and floats and reads back the current state's name and tag; the animation system moves
// it on each frame in game time, taking at most one transition per layer per frame.
//
// Normalised time of a state counts its runs: 0.5 halfway through the first, 1 at its end,
// 2.5 halfway through the third (a state that does not loop holds its last pose past 1). While
// a transition blends, the current state is still the source; next_state_name() is the
// destination. Transitions are not interrupted. An any-state transition does not restart the
// state it leads to unless it is marked to_self.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/anim/pose_blend.hpp"
#include "engine/anim/state_graph.hpp"
#include "engine/anim/system_link.hpp"
#include "engine/core/behaviour.hpp"

namespace engine {

class animator : public behaviour_of<animator> {
public:
    static constexpr const char* type_name = "animator";

    animator() = default;
    explicit animator(state_graph_ptr graph);
    // A copy runs the same graph from the same parameter values and states.
    animator(const animator& o);
    ~animator() override;

    // A new graph starts from its parameters' defaults and each layer's default state.
    void set_graph(state_graph_ptr graph);
    const state_graph_ptr& graph() const { return graph_; }

    float speed = 1;  // multiplies every state's speed

    // Parameters. An unknown name, or one of another kind, is logged and changes nothing.
    void set_bool(std::string_view name, bool value);
    bool get_bool(std::string_view name) const;
    void set_float(std::string_view name, float value);
    float get_float(std::string_view name) const;
    void set_trigger(std::string_view name);  // set until a transition testing it is taken
    void reset_trigger(std::string_view name);

    // Where each layer stands (layer 0 is the base).
    std::size_t layer_count() const { return layers_.size(); }
    std::string_view current_state_name(std::size_t layer = 0) const;
    std::string_view current_state_tag(std::size_t layer = 0) const;
    bool is_tag(std::string_view tag, std::size_t layer = 0) const;
    bool is_name(std::string_view name, std::size_t layer = 0) const;
    float current_normalized_time(std::size_t layer = 0) const;
    float current_state_length(std::size_t layer = 0) const;
    bool in_transition(std::size_t layer = 0) const;
    std::string_view next_state_name(std::size_t layer = 0) const;

    // Jumps to a state at once (no blend), at `normalized_time`. Unknown states are logged.
    void play(std::string_view state_name, std::size_t layer = 0, float normalized_time = 0);

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // The animation system's step: `dt` seconds of game time.
    void advance(float dt);
    void detach_from_system() { link_.detach(); }

private:
    struct layer_run {
        int state = -1;   // index in the layer, -1: the layer has no states
        float time = 0;   // normalised time of the current state
        int next = -1;    // destination of the transition under way
        float next_time = 0;
        float elapsed = 0;
        float duration = 0;
    };

    int parameter_index(std::string_view name, parameter_kind expected, const char* what) const;
    const graph_state* current(std::size_t layer) const;
    void advance_layer(std::size_t index, float dt);
    float step(const graph_state& s, float dt) const;
    bool conditions_hold(const graph_transition& t) const;
    bool exit_reached(const graph_transition& t, const graph_state& from, float before, float now) const;
    const graph_transition* due_transition(const graph_layer& l, const layer_run& r, float before) const;
    void take(const graph_transition& t, layer_run& r);
    void pose_layer(std::size_t index, pose_blend& out);
    void apply_pose();
    std::string where() const;

    state_graph_ptr graph_;
    std::vector<float> values_;  // by parameter index
    std::vector<layer_run> layers_;
    curve_bindings bindings_;
    std::vector<pose_blend> layer_poses_;  // scratch, per layer
    bool has_curves_ = false;
    system_link link_;
};

}  // namespace engine
