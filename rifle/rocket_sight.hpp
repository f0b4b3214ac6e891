#pragma once
// The launcher's sight on the HUD: shown while the launcher is up, red while the screen centre
// is over an enemy, with the rockets left beside the weapon-change button.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class InGameGUI;

class rocket_sight : public engine::behaviour_of<rocket_sight> {
public:
    static constexpr const char* type_name = "rocket_sight";

    engine::ref<InGameGUI> gui_script;
    engine::handle sight;                        // the crosshair's panel
    std::vector<engine::ref<engine::image>> marks;  // its strokes
    engine::ref<engine::text> rockets_left;
    engine::color plain{0.1f, 1.0f, 0.2f, 0.9f};
    engine::color on_enemy{1.0f, 0.1f, 0.1f, 0.95f};

    void update() override;

private:
    int shown_count_ = -1;
};

}  // namespace game
