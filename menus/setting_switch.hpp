#pragma once
// A settings toggle for an on/off setting: a press flips what is stored under its key and the
// button's look, image_1 while on and image_2 while off, the looks of the mute toggles. Stored as
// the text "yes"/"no" (subtitles, kill-cam; a key the store does not hold reads as `first_run`)
// or, with `as_number`, as 1/0 (left-handed; absent reads as off).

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
    bool as_number = false;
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
