/*
 * Finds states and parameters by name id with a linear scan, giving -1 for an empty id or no
 * match; among equal names the first one wins.
 */
#include "engine/anim/state_graph.hpp"

namespace engine {

int graph_layer::find_state(name_id state_name) const {
    if (state_name.empty()) return -1;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state_name) return static_cast<int>(i);
    return -1;
}

int state_graph::find_parameter(std::string_view name) const {
    name_id id = find_name(name);
    if (id.empty()) return -1;
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == id) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
