#pragma once
// The small bar above a soldier's head. "change_health" with the soldier's health scales the
// filled part along X and slides it so that its left end stays put (the bar is 3 units wide,
// centred on its pivot): full at 100 or more, empty at 0 or less.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class image;
}

namespace game {

class health_bar_controller : public engine::behaviour_of<health_bar_controller> {
public:
    static constexpr const char* type_name = "health_bar_controller";

    engine::ref<engine::image> fg_image_bar;  // the picture on this object, bound at creation
    engine::handle fg_object;                 // the bar's filled part

    void awake() override;

    void change_health(int health);

    static const engine::message_table& message_table_of();

    static constexpr float full_health = 100.0f;
    static constexpr float half_width = 1.5f;
};

}  // namespace game
