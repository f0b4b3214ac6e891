#pragma once
// A state graph: the shared, unchanging description of how a body animates. Parameters (bools,
// floats, triggers) with defaults; layers of named, tagged states, each running a clip; and
// transitions between states, or from any state, taken when every condition holds and, with an
// exit time, once the source state has run that far. Graphs are built once in code with
// state_graph_builder and shared by every animator that runs them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.hpp"
#include "engine/core/names.hpp"

namespace engine {

enum class parameter_kind : std::uint8_t { boolean, real, trigger };

struct graph_parameter {
    name_id name;
    parameter_kind kind = parameter_kind::boolean;
    float default_value = 0;  // bools and triggers: 0 or 1
};

enum class condition_kind : std::uint8_t {
    is_true,   // bool or trigger set
    is_false,  // bool clear
    greater,   // float above the threshold
    less,      // float below the threshold
    equals,    // float within 1e-4 of the threshold
};

struct graph_condition {
    std::size_t parameter = 0;  // index into the graph's parameters
    condition_kind kind = condition_kind::is_true;
    float threshold = 0;
};

struct graph_transition {
    static constexpr int any_state = -1;
    int from = any_state;  // state index, or any_state
    int to = 0;
    std::vector<graph_condition> conditions;
    std::optional<float> exit_time;  // normalised time of the source state
    float duration = 0;              // seconds of blending into the destination
    float offset = 0;                // normalised time the destination starts at
    bool to_self = false;            // an any-state transition may restart its own destination
};

struct graph_state {
    name_id name;
    name_id tag;
    std::string clip_name;
    anim_clip_ptr clip;  // optional: curves the state poses the body with
    float length = 1;    // seconds
    float speed = 1;
    bool loop = false;
    std::vector<std::size_t> transitions;  // indices into the layer's transitions, in order
};

struct graph_layer {
    std::string name;
    float weight = 1;  // how much a layer above the first overrides the ones below
    int default_state = 0;
    std::vector<graph_state> states;
    std::vector<graph_transition> transitions;
    std::vector<std::size_t> any_state_transitions;  // checked before the current state's own
    int find_state(name_id state_name) const;
};

class state_graph {
public:
    const std::vector<graph_parameter>& parameters() const { return parameters_; }
    const std::vector<graph_layer>& layers() const { return layers_; }
    // Index of the parameter called `name`, or -1.
    int find_parameter(std::string_view name) const;

private:
    friend class state_graph_builder;
    std::vector<graph_parameter> parameters_;
    std::vector<graph_layer> layers_;
};

using state_graph_ptr = std::shared_ptr<const state_graph>;

}  // namespace engine
