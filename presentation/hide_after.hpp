#pragma once
// Hides its object `seconds` of real time after each time it is shown: a short-lived indicator
// (the head-shot blip) that goes by itself, at the same pace in a kill-cam's slow motion or a
// pause as in play.

#include "engine/core/behaviour.hpp"

namespace game {

class hide_after : public engine::behaviour_of<hide_after> {
public:
    static constexpr const char* type_name = "hide_after";

    float seconds = 1.0f;  // real time

    void on_enable() override { shown_for_ = 0; }
    void update() override;

private:
    float shown_for_ = 0;
};

}  // namespace game
