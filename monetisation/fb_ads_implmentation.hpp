#pragma once
// An advertising SDK's banners beside the scheduler on "ads_obj"; this build shows none, so
// every request does nothing.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class fb_ads_implmentation : public engine::behaviour_of<fb_ads_implmentation> {
public:
    static constexpr const char* type_name = "fb_ads_implmentation";

    void request_fb_banner() {}
    void show_fb_banner() {}
    void remove_fb_banner() {}
    void admob_captured_banner() {}

    static const engine::message_table& message_table_of();
};

}  // namespace game
