#pragma once
// The double-coins offer of the mission-end panel: a reward video, and the mission's coins are
// paid once more. Paid exactly once per mission: a second answer finds nothing waiting (the
// bridge clears the grant as it runs it), a second press replaces the waiting grant instead of
// adding one, and once paid the button hides. An answer that comes after the mission scene has
// gone still pays the coins the player watched for, into the store, without a panel to show.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "mission/InGameGUI.hpp"

namespace game {

class double_coins : public engine::behaviour_of<double_coins> {
public:
    static constexpr const char* type_name = "double_coins";
    static constexpr const char* offer = "观看广告获取奖励";

    engine::ref<InGameGUI> gui;  // the HUD whose coins are doubled; found by tag when unset
    bool credited = false;

    void start() override { check_again_for_ad_avail(); }
    void double_coins_pressed();
    void check_again_for_ad_avail();

    static const engine::message_table& message_table_of();
};

}  // namespace game
