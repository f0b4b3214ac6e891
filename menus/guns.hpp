#pragma once
// One rifle of the weapon carousel: shows its open look when the rifle is owned and its locked
// look (with the price and the buy button) when not. Rifle 1 is owned from the start.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class guns : public engine::behaviour_of<guns> {
public:
    static constexpr const char* type_name = "guns";

    int this_weapon_no = 1;
    std::string weapon_string;
    engine::handle locked_obj, unlocked_obj;
    int max_upgrade_limit = 5;

    void awake() override;
    void on_enable() override { activate_lock_unlock(); }
    void activate_lock_unlock();

    static const engine::message_table& message_table_of();
};

}  // namespace game
