#pragma once
// An explosive barrel. A rifle shot sends it "explode_barrel": the blast effect appears where it
// stood at once, and one frame later the blast strikes: soldiers closer than the inner radius
// die, those closer than the outer radius are wounded, every soldier on the level is alerted,
// the voice and the combat music answer, and the barrel is gone. A barrel blows up once; a
// second shot at it before it has disappeared changes nothing.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace game {

class on_barrel_explode : public engine::behaviour_of<on_barrel_explode> {
public:
    static constexpr const char* type_name = "on_barrel_explode";

    engine::handle explosion_template;  // placed where the barrel stood (blast and wreck)
    float max_explode_distance = 15;    // outer radius: wounded
    float min_explode_distance = 6;     // inner radius: killed

    void explode_barrel();
    bool exploded() const { return exploded_; }

    static const engine::message_table& message_table_of();

    static constexpr float blast_damage = 50;
    static constexpr int lethal_damage = 1000;  // what the rifle's barrel death of a soldier takes
    static constexpr int combat_music = 2;

private:
    engine::routine check_and_strike();
    void strike(engine::object& soldier, float d) const;

    bool exploded_ = false;
};

}  // namespace game
