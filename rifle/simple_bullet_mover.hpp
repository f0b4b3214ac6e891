#pragma once
// A plain travelling bullet that can take the golden bullet's place on the rifle's kill-cam
// template: it hears the same aim and target messages, flies to the hit point at 1000 units a
// second and there hurts the target by the bullet manager's damage when it is tagged "enemy".
// No slow motion, no camera: time and the kill-cam flag are left alone.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace game {

class simple_bullet_mover : public engine::behaviour_of<simple_bullet_mover> {
public:
    static constexpr const char* type_name = "simple_bullet_mover";

    float speed_of_bullet = 1000;
    engine::vec3 final_target{};
    engine::handle final_gb;
    float bullet_damage_value = 10;

    void update() override;

    void set_final_target(engine::vec3 target);
    void set_final_gb(engine::handle target);

    static const engine::message_table& message_table_of();

private:
    void arrive();
};

}  // namespace game
