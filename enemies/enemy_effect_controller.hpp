#pragma once
// The scene's effect of a bird's attack, on the object tagged "enemy_effect_controller": time
// slows to a fifth, the screen fades, the player is turned to face the bird and cannot look
// away; once the fade is complete the bird is told to strike and the rifle is put away. A bird
// brought down before or during its strike takes the effect back: time runs at its normal pace
// again, the fade goes, the player looks about freely and has his rifle again.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class animation;
}

namespace game {

class MouseLook;
class fade_in_out;

class enemy_effect_controller : public engine::behaviour_of<enemy_effect_controller> {
public:
    static constexpr const char* type_name = "enemy_effect_controller";

    engine::handle fade_in_object;  // the full-screen fade picture, hidden until an attack
    engine::handle player_obj;      // "Player"
    engine::ref<MouseLook> touch_script;
    engine::ref<fade_in_out> fade_inout_script;
    engine::ref<engine::animation> enemy_anim;  // the attacking bird's clips
    bool gun_put_away = false;                  // the strike began: the rifle is away

    void start() override { bind(); }

    void start_the_effect(engine::animation* attacker);
    void stop_the_effect(engine::animation* attacker);

    static const engine::message_table& message_table_of();

    static constexpr float slow_motion = 0.2f;

private:
    void bind();
    engine::routine wait_for_fade(engine::handle attacker);
};

}  // namespace game
