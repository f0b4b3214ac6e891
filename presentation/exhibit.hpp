#pragma once
// One of a menu's exhibits: while it is shown, the exhibit view draws.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class exhibit : public engine::behaviour_of<exhibit> {
public:
    static constexpr const char* type_name = "exhibit";

    exhibit() = default;
    explicit exhibit(engine::handle shown_by) : view(shown_by) {}

    engine::handle view;  // the object with the exhibit_view

    void on_enable() override;
    void on_disable() override;
};

}  // namespace game
