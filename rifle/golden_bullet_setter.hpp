#pragma once
// On the mission scene: a new mission starts outside any kill-cam, even when the last one
// ended inside one.

#include "engine/core/behaviour.hpp"

namespace game {

class golden_bullet_setter : public engine::behaviour_of<golden_bullet_setter> {
public:
    static constexpr const char* type_name = "golden_bullet_setter";

    void start() override;
};

}  // namespace game
