/*
 * Answers the first explode_barrel message with the blast effect at once and, from a routine one
 * frame later, with damage that strike chooses by distance. exploded_ is set before anything else
 * happens, so messages arriving during that frame cannot start a second routine.
 */
#include "survival/on_barrel_explode.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {

// Looks through the object's behaviours for a handler of op, so that strike can pick a message the
// soldier handles.
bool takes(const engine::object& o, engine::name_id op) {
    for (const auto& b : o.behaviours())
        if (b->messages().find(op)) return true;
    return false;
}

}  // namespace

const engine::message_table& on_barrel_explode::message_table_of() {
    static const engine::message_table table{
        engine::receive<&on_barrel_explode::explode_barrel>(msg::explode_barrel),
    };
    return table;
}

void on_barrel_explode::explode_barrel() {
    if (exploded_) return;
    exploded_ = true;
    engine::object& me = owner();
    if (engine::object* t = explosion_template.get())
        w().instantiate(*t, me.position(), me.rotation());
    else
        engine::log("on_barrel_explode on \"" + me.name() + "\": no explosion_template; the blast goes off unseen");
    start_routine(check_and_strike());
}

engine::routine on_barrel_explode::check_and_strike() {
    co_await engine::next_frame{};
    const engine::vec3 at = owner().position();
    for (const engine::handle& h : w().find_all_with_tag(tag::enemy_soldier))
        if (engine::object* soldier = h.get()) {
            strike(*soldier, engine::distance(soldier->position(), at));
            soldier->send(msg::start_shooting);
        }
    w().send_to_tagged(tag::interactive_sound, msg::barrel_shot_sound);
    w().send_to_tagged(tag::ingame_music, msg::change_music, combat_music);
    // Destroyed last, because the routine belongs to this barrel and still uses its world for the
    // messages above.
    w().destroy(owner());
}

// Both limits are exclusive: with radii 6 and 15, a soldier at 5.9 gets the death, one at 6 gets
// 50 damage and one at 15 gets nothing.
void on_barrel_explode::strike(engine::object& soldier, float d) const {
    if (d < min_explode_distance) {
        // The clip soldier has no barrel death of its own: the same lethal damage kills him.
        if (takes(soldier, msg::die_with_barrel_explosion))
            soldier.send(msg::die_with_barrel_explosion);
        else
            soldier.send(msg::damage_is, static_cast<float>(lethal_damage));
    } else if (d < max_explode_distance) {
        soldier.send(msg::damage_is, blast_damage);
    }
}

}  // namespace game
