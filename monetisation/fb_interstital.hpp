#pragma once
// An advertising SDK's interstitials beside the scheduler on "ads_obj"; this build shows none,
// so every request does nothing.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class fb_interstital : public engine::behaviour_of<fb_interstital> {
public:
    static constexpr const char* type_name = "fb_interstital";

    void show_fb_cpm_ins() {}
    void request_fb_cpm_ins() {}
    void show_fb_fill_ins() {}
    void request_fb_fill_ins() {}

    static const engine::message_table& message_table_of();
};

}  // namespace game
