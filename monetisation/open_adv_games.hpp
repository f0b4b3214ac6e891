#pragma once
// A button's way to another game's store page by its package id; this build opens none.

#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class open_adv_games : public engine::behaviour_of<open_adv_games> {
public:
    static constexpr const char* type_name = "open_adv_games";

    void open_link(std::string_view) {}

    static const engine::message_table& message_table_of();
};

}  // namespace game
