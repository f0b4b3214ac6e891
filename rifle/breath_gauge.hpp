#pragma once
// The HOLD BREATH button's look: the button takes a press only from a steady breath (the view
// ignores one otherwise), and the bar beneath it shows the breath: full at rest, draining over
// the held seconds, filling again as it recovers. Without the sway setting there is nothing to
// steady, and the button is put away.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "rifle/FPSController.hpp"

namespace game {

class breath_gauge : public engine::behaviour_of<breath_gauge> {
public:
    static constexpr const char* type_name = "breath_gauge";

    engine::ref<engine::button> hold_button;
    engine::ref<engine::image> bar;  // horizontal fill

    void start() override;
    void update() override;

    // The bar's fill at `now` for `b`: 1 steady, the held share left, the recovered share.
    static float fill(const scope_sway::breath& b, float now);

private:
    engine::ref<FPSController> view_;  // the player's, found on the first frame
};

}  // namespace game
