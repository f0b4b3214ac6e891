#pragma once
// The camera that draws a menu's exhibits (the weapon screen's rifle and its board, a contract's
// target) over the backdrop. It draws only while at least one exhibit is shown, so a menu panel
// without one costs no second view.

#include "engine/core/behaviour.hpp"

namespace game {

class exhibit_view : public engine::behaviour_of<exhibit_view> {
public:
    static constexpr const char* type_name = "exhibit_view";

    void shown();   // an exhibit came on the screen
    void hidden();  // and went
    int exhibits_shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace game
