#pragma once
// Builds a state graph in code. States and parameters are named; transitions name their states
// and parameters and are checked when the graph is built: a transition naming something that
// does not exist, or testing a parameter the wrong way, is logged and left out. A transition
// with neither conditions nor an exit time leaves once its state has run through (exit time 1).
//
//   state_graph_builder b;
//   b.add_bool("died").add_float("mover_speed", 0.1f);
//   b.state("walk", "walk_tag").clip(walk_clip).loop();
//   b.state("death").clip("death", 1.2f);
//   b.transition_from_any("death").when_true("died").duration(0.1f);
//   state_graph_ptr graph = b.build();

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/state_graph.hpp"

namespace engine {

class state_graph_builder {
    struct pending_condition {
        std::string parameter;
        condition_kind kind;
        float threshold;
    };
    struct pending_transition {
        std::string from;  // empty: any state
        std::string to;
        std::vector<pending_condition> conditions;
        graph_transition settings;
    };
    struct pending_state {
        std::string name, tag;
        graph_state settings;
    };
    struct pending_layer {
        std::string name;
        float weight = 1;
        std::string default_state;
        std::vector<pending_state> states;
        std::vector<pending_transition> transitions;
    };

public:
    class state_ref {
    public:
        state_ref& tag(std::string_view t);
        state_ref& clip(anim_clip_ptr c);  // name, length and curves of the clip (its wrap: loop)
        state_ref& clip(std::string name, float length);  // timing only
        state_ref& speed(float s);
        state_ref& loop(bool on = true);

    private:
        friend class state_graph_builder;
        state_ref(state_graph_builder& b, std::size_t layer, std::size_t index) : b_(b), layer_(layer), index_(index) {}
        pending_state& get();
        state_graph_builder& b_;
        std::size_t layer_, index_;
    };

    class transition_ref {
    public:
        transition_ref& when_true(std::string_view bool_or_trigger);
        transition_ref& when_false(std::string_view bool_name);
        transition_ref& when(std::string_view bool_name, bool value);
        transition_ref& when_greater(std::string_view float_name, float threshold);
        transition_ref& when_less(std::string_view float_name, float threshold);
        transition_ref& when_equals(std::string_view float_name, float value);
        transition_ref& exit_time(float normalized);
        transition_ref& duration(float seconds);
        transition_ref& offset(float normalized);
        transition_ref& to_self(bool on = true);

    private:
        friend class state_graph_builder;
        transition_ref(state_graph_builder& b, std::size_t layer, std::size_t index) : b_(b), layer_(layer), index_(index) {}
        pending_transition& get();
        transition_ref& add(std::string_view parameter, condition_kind k, float threshold);
        state_graph_builder& b_;
        std::size_t layer_, index_;
    };

    class layer_ref {
    public:
        state_ref state(std::string name, std::string_view tag = {});
        transition_ref transition(std::string from, std::string to);
        transition_ref transition_from_any(std::string to);
        layer_ref& default_state(std::string name);
        layer_ref& weight(float w);

    private:
        friend class state_graph_builder;
        layer_ref(state_graph_builder& b, std::size_t index) : b_(b), index_(index) {}
        state_graph_builder& b_;
        std::size_t index_;
    };

    state_graph_builder& add_bool(std::string_view name, bool value = false);
    state_graph_builder& add_float(std::string_view name, float value = 0);
    state_graph_builder& add_trigger(std::string_view name);

    // Layer 0 (created on first use) and further layers, in order.
    layer_ref base_layer();
    layer_ref add_layer(std::string name, float weight = 1);
    // Shortcuts to the base layer.
    state_ref state(std::string name, std::string_view tag = {}) { return base_layer().state(std::move(name), tag); }
    transition_ref transition(std::string from, std::string to) { return base_layer().transition(std::move(from), std::move(to)); }
    transition_ref transition_from_any(std::string to) { return base_layer().transition_from_any(std::move(to)); }

    // The finished graph; the builder may be reused afterwards.
    state_graph_ptr build() const;

private:
    void add_parameter(std::string_view name, parameter_kind k, float value);
    graph_layer build_layer(const pending_layer& l, const state_graph& g) const;
    bool resolve(const pending_transition& t, const graph_layer& l, const state_graph& g, graph_transition& out) const;

    std::vector<graph_parameter> parameters_;
    std::vector<pending_layer> layers_;
};

}  // namespace engine
