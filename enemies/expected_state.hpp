#pragma once
// Following a state graph by state name: a soldier expects a state, notices when the graph has
// entered it and then when the graph has left it. Shared by the patrol rifleman's two phases.

#include <string>
#include <string_view>

#include "engine/anim/animator.hpp"

namespace game {

struct expected_state {
    std::string current_state_name;  // the state expected next; empty at first
    bool waiting_end_state = false;  // waiting for it to begin or to end
    bool wait_for_anim_start = false;

    void expect(std::string_view s) {
        current_state_name = s;
        waiting_end_state = wait_for_anim_start = true;
    }

    enum class news { none, entered, ended };

    // One frame's look at the graph's first layer.
    news follow(const engine::animator* graph) {
        if (!waiting_end_state || !graph) return news::none;
        bool in_it = graph->is_name(current_state_name);
        if (wait_for_anim_start) {
            if (!in_it) return news::none;
            wait_for_anim_start = false;
            return news::entered;
        }
        if (in_it) return news::none;
        waiting_end_state = false;
        return news::ended;
    }
};

}  // namespace game
