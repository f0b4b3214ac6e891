#pragma once
// A settings toggle for a yes/no setting whose "yes" is on (subtitles, kill-cam): a press flips the
// stored text under its key and the button's look, image_1 while on and image_2 while off, the
// looks of the mute toggles. A key the store does not hold reads as `first_run`.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/image.hpp"

namespace game {

class setting_switch : public engine::behaviour_of<setting_switch> {
public:
    static constexpr const char* type_name = "setting_switch";

    std::string key;
    std::string first_run = "yes";
    std::string image_1;  // the texture of the setting switched on
    std::string image_2;  // the texture of the setting switched off

    void start() override { show(); }
    void flip_setting();
    bool on() const;

    static const engine::message_table& message_table_of();

private:
    void show();
};

}  // namespace game
