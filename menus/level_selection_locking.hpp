#pragma once
// The level-selection panel's locks: each time the panel is shown, the levels of the chosen
// mission up to the stored "levels_unlocked" show their open look and the others their locked
// look (drawn over the button, so a locked level takes no tap); each open button shows the stars
// its level has earned.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class level_selection_locking : public engine::behaviour_of<level_selection_locking> {
public:
    static constexpr const char* type_name = "level_selection_locking";

    int mission_selected = 0;
    int levels_unlocked = 1;
    std::vector<engine::handle> unlocked_levels;  // by level within the mission, 1..30 (entry 0 unused)
    std::vector<engine::handle> locked_levels;
    std::vector<engine::ref<engine::text>> stars_labels;  // same indexing: the stars on the open look

    void on_enable() override;
    // How many levels of `mission` are open with `unlocked` levels unlocked.
    static int open_levels(int unlocked, int mission);
};

}  // namespace game
