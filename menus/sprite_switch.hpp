#pragma once
// The look of a mute toggle: image_1 while its setting is on, image_2 while it is muted
// ("yes" under its key). On the first frame the look is set from "Music" and then from
// start_key, so a toggle starts with the look of its own setting; the toggles' presses send
// "sprite_swap" (the music key) and "sprite_swap2" (the sound key).

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/image.hpp"

namespace game {

class sprite_switch : public engine::behaviour_of<sprite_switch> {
public:
    static constexpr const char* type_name = "sprite_switch";

    std::string image_1;  // the texture of the setting switched on
    std::string image_2;  // the texture of the muted setting
    engine::image* image_com = nullptr;
    std::string start_key = "Audio";

    void start() override;
    void sprite_swap() { set_from("Music"); }
    void sprite_swap2() { set_from("Audio"); }

    static const engine::message_table& message_table_of();

private:
    void set_from(const char* key);
};

}  // namespace game
