#pragma once
// The scope's round view: while its object (the scope overlay of the HUD) is active, the
// renderer darkens everything outside a circle in the middle of the screen.

#include "engine/core/behaviour.hpp"

namespace game {

class scope_surround : public engine::behaviour_of<scope_surround> {
public:
    static constexpr const char* type_name = "scope_surround";

    float radius = 0.46f;     // fraction of the screen height
    float softness = 0.012f;  // the rim's blur, same unit

    void on_enable() override;
    void on_disable() override;
};

}  // namespace game
