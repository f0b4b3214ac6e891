#pragma once
// A full-screen picture that fades in: each time its object is shown, `incrementStep` rises from
// 0 to 1 over `duration` seconds of game time and the picture's opacity follows it up to
// `max_alpha`. Others read `incrementStep` to know when the fade is complete.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class image;
}

namespace game {

class fade_in_out : public engine::behaviour_of<fade_in_out> {
public:
    static constexpr const char* type_name = "fade_in_out";

    engine::ref<engine::image> picture;  // on the same object when left unset
    float duration = 0.5f;
    float max_alpha = 0.85f;
    float incrementStep = 0;

    void on_enable() override;
    void update() override;

private:
    void show();
};

}  // namespace game
