#pragma once
// Health and death of the state-graph soldier. Every hit bleeds and updates the health bar; a
// hit that leaves health above zero plays the hit reaction of the movement behaviour in
// charge; the hit that takes it to zero or below kills the soldier once: its movement lets go
// of its position and stops, the agent stops, the graph plays the death, the soldier is retagged
// "dead_soldier", the kill is counted and the body is removed two seconds later.
//
// The movement behaviours (enemy_movement1, enemy_movement2, enemy_attacking_1) are reached by
// type and operation name, so a soldier carries whichever of them its kind uses.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class enemy_damage : public engine::behaviour_of<enemy_damage> {
public:
    static constexpr const char* type_name = "enemy_damage";

    int health_value = 100;
    bool is_dead = false;
    engine::ref<engine::nav_agent> navmesh;  // bound on the first frame
    engine::handle blood;                    // template: burst at every hit
    engine::handle air_strike_explosion;     // template: an air strike killed the soldier
    engine::handle health_dis_contrl;        // carries the health bar
    engine::handle barrel_explosion;         // template: a barrel blast killed the soldier
    engine::ref<engine::animator> animator;  // in the soldier's children; bound on the first frame

    void start() override;

    // Named operations.
    void damage_is(float damage);
    void die_with_air_strike();
    void die_with_barrel_explosion();
    void start_shooting();
    void golden_shot_stop_navmesh_agent();
    void my_spawn_id() {}  // the state-graph soldier has no use for its spawn point
    void destroy_me();

    static const engine::message_table& message_table_of();

    static constexpr int lethal_damage = 1000;
    static constexpr float removal_delay = 2.0f;

private:
    void bind();
    void play_hit_reaction();
    void die();
};

}  // namespace game
