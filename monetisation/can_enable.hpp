#pragma once
// The guard on an ad-related button: on Android it hides the button until the release date
// (the remove-ads button excepted), and everywhere once the ads have been removed.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class can_enable : public engine::behaviour_of<can_enable> {
public:
    static constexpr const char* type_name = "can_enable";

    bool is_remove_button = false;

    void start() override {
        started_ = true;
        guard();
    }
    // Before the first frame the scene is still being set up: the first frame decides.
    void on_enable() override {
        if (started_) guard();
    }
    void disable_obj();

    static const engine::message_table& message_table_of();

private:
    bool started_ = false;
    void guard();
};

}  // namespace game
