#pragma once
// Keys for desktop play, pressing the same on-screen controls a finger would: Space or the
// right mouse button fires, Z zooms, the wheel moves the zoom slider, Esc pauses and resumes.

#include "engine/core/behaviour.hpp"

namespace app {

class desktop_controls : public engine::behaviour_of<desktop_controls> {
public:
    static constexpr const char* type_name = "desktop_controls";
    static constexpr float slider_per_notch = 0.1f;
    void update() override;
};

}  // namespace app
