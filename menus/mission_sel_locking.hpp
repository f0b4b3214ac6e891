#pragma once
// The mission-selection panel's locks: each time the panel is shown, a mission shows its open
// look when the stored "levels_unlocked" reaches into it, else its locked look (drawn over the
// button, so a locked mission takes no tap).

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class mission_sel_locking : public engine::behaviour_of<mission_sel_locking> {
public:
    static constexpr const char* type_name = "mission_sel_locking";
    static constexpr int missions = 3;
    static inline int levels_in_mission = 30;

    int levels_unlocked = 1;
    std::vector<engine::handle> mission_locked;    // per mission index 0..2
    std::vector<engine::handle> mission_unlocked;  // per mission index 0..2

    void on_enable() override;
};

}  // namespace game
