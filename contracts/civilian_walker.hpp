#pragma once
// An unarmed civilian of a contract. He strolls from one of his places to another, drawn in
// turn from the seeded generator, and once the shooting starts he hurries on. A rifle shot that
// hits him ("civilian_hit") drops him and fails the contract at once.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class civilian_walker : public engine::behaviour_of<civilian_walker> {
public:
    static constexpr const char* type_name = "civilian_walker";

    std::vector<engine::vec3> places;  // where he walks, in the world
    float walk_speed = 1.2f;
    float hurry_speed = 2.6f;          // once the shooting has started
    bool is_hit = false;

    void start() override;
    void update() override;

    // Named operations.
    void civilian_hit();
    void start_shooting();  // the alarm: he hurries
    void golden_shot_stop_navmesh_agent();

    static const engine::message_table& message_table_of();

    static constexpr float arrival_distance = 0.8f;
    static constexpr float removal_delay = 2.0f;

private:
    void bind();
    void walk_on();
    void destroy_me();

    engine::ref<engine::nav_agent> agent_;
    engine::ref<engine::animator> anim_;
    int heading_to_ = -1;
};

}  // namespace game
