#include "rifle/simple_bullet_mover.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/bullet_manager.hpp"

namespace game {

const engine::message_table& simple_bullet_mover::message_table_of() {
    using c = simple_bullet_mover;
    static const engine::message_table t{
        engine::receive<&c::set_final_target>(msg::set_final_target),
        engine::receive<&c::set_final_gb>(msg::set_final_gb),
    };
    return t;
}

void simple_bullet_mover::set_final_target(engine::vec3 target) {
    final_target = target;
    owner().look_at(target);
}

void simple_bullet_mover::set_final_gb(engine::handle target) {
    if (target.get()) final_gb = target;
}

void simple_bullet_mover::update() {
    if (!(w().time().time_scale() > 0)) return;
    engine::object& me = owner();
    me.set_position(engine::move_towards(me.position(), final_target, speed_of_bullet * w().time().delta_time()));
    if (me.position() == final_target) arrive();
}

// A target gone by the time the bullet gets there takes nothing, and the bullet goes all the
// same rather than hang at the hit point.
void simple_bullet_mover::arrive() {
    if (engine::object* target = final_gb.get(); target && target->compare_tag(tag::enemy))
        target->send(msg::damage_is, bullet_manager::Instance().bullet_damage_capacity);
    w().destroy(owner());
}

}  // namespace game
