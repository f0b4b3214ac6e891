#pragma once
// The built-in player's way through the menus: from the language list or the main menu to the
// next open level (mission, level, rifle), buying the upgrades of the chosen rifle and an item or
// two it can afford on the way, then the store's play button. After a mission it goes on from
// the end panel: the next level after a win, home after a loss. Every step is a tap on a
// button on the screen.

#include <string>

#include "app/finger.hpp"
#include "app/mission_view.hpp"

namespace app {

class menu_player {
public:
    menu_player(engine::world& w, finger::frame_runner run_frame) : world_(w), view_(w), finger_(w, std::move(run_frame)) {}
    // Taps the next button of the road, if one is on the screen (the tap runs two frames); false
    // when there is nothing to tap this frame.
    bool act();
    // After a mission's end: taps the end panel's next button after a win, home after a loss.
    bool leave_mission();
    // The global level the menus lead to: the highest open one.
    int next_level() const;

private:
    bool tap(const std::string& name);
    bool buy_upgrade();
    bool buy_in_store();
    bool in_shown(const char* panel) const;

    engine::world& world_;
    mission_view view_;
    finger finger_;
    int store_purchases_ = 0;  // in this visit of the store
};

}  // namespace app
