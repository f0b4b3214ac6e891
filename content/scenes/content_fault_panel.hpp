#pragma once
// What the mission scene shows instead of a mission when the level's data could not be loaded:
// the faults, each naming its file, and a way back to the main menu. Nothing of the mission is
// built, so nothing reaches the progress store.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/world.hpp"
#include "engine/messages/message.hpp"

namespace content {

class content_fault_panel : public engine::behaviour_of<content_fault_panel> {
public:
    static constexpr const char* type_name = "content_fault_panel";

    std::vector<std::string> faults;  // as shown, first fault first

    void go_home();

    static const engine::message_table& message_table_of();
};

// The mission scene for a level that cannot be played: a camera and the fault panel.
void build_content_fault_scene(engine::world& w, int level, const std::vector<std::string>& faults);

}  // namespace content
