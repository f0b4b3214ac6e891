#pragma once
// The level's firing positions (cover the alarmed riflemen run to), handed out at random with a
// reservation flag each, so no two riflemen are sent to the same cover at once. Found on the
// object tagged "dest_pos".
//
// When every firing position is reserved the request is refused (false) and nothing changes:
// the rifleman keeps the one it holds and decides what to do (enemy_movement1).

#include <vector>

#include "enemies/position_table.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class enemy_movement1;

class dest_positions : public engine::behaviour_of<dest_positions> {
public:
    static constexpr const char* type_name = "dest_positions";

    std::vector<engine::handle> dest_pos;  // the firing positions, each with its target_properties
    position_table pos_free_lock_fired;
    int counter_fired = 0;                 // the last index drawn

    void start() override { ensure_table(); }

    // Reserves a free firing position other than `recieve` (the one the soldier holds, -1 for
    // none), frees `recieve` and sends the soldier there. False when none is free.
    bool get_random_position_for_firing(enemy_movement1& soldier, int recieve);
    // Frees firing position n; indices outside the table are ignored.
    void release_fired_pos(int n);

    static const engine::message_table& message_table_of();

private:
    void ensure_table();
};

}  // namespace game
