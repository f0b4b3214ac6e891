#pragma once
// The officer a named-target contract is about. While calm he paces between his spawn point and
// a point a few steps toward his escape; at the first alarm, the mission's first shot or its
// first kill he runs for his escape point (a vehicle or an exit) and gets away once he reaches
// it. His health and death are the state-graph soldier's (enemy_damage beside him).

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class enemy_damage;

class named_target : public engine::behaviour_of<named_target> {
public:
    static constexpr const char* type_name = "named_target";

    engine::vec3 escape_point{};
    engine::vec3 patrol_point{};  // the far end of his calm pacing; the near end is where he starts
    float run_speed = 3.5f;
    float walk_speed = 1.0f;
    bool fleeing = false;
    bool escaped = false;

    void start() override;
    void update() override;

    // Named operations.
    void start_shooting();  // the alarm reaches him: he runs
    void golden_shot_stop_navmesh_agent();

    bool is_dead() const;

    static const engine::message_table& message_table_of();

    static constexpr float escape_reach = 1.5f;  // metres from the escape point: he is away
    static constexpr float turn_reach = 0.4f;    // metres from a pacing end: he turns back

private:
    void bind();
    void flee();
    void pace();
    bool mission_under_fire() const;

    engine::ref<engine::nav_agent> agent_;
    engine::ref<engine::animator> anim_;
    engine::ref<enemy_damage> damage_;
    engine::vec3 home_{};
    bool to_far_end_ = true;
};

}  // namespace game
