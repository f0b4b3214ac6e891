#pragma once
// One truck of a contract's convoy: from its start time it drives the route's points in turn on
// its navigation agent, and once past the last one it has left the level and is put away.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class nav_agent;
}

namespace game {

class convoy_truck : public engine::behaviour_of<convoy_truck> {
public:
    static constexpr const char* type_name = "convoy_truck";

    std::vector<engine::vec3> route;
    float speed = 6;
    float start_after = 0;  // seconds of play before it sets off
    int next_point = 0;
    bool left = false;

    void update() override;
    void set_off(float played);  // the convoy's clock: it drives once `played` passes start_after

    static constexpr float point_reach = 3.0f;

private:
    engine::ref<engine::nav_agent> agent_;
    bool driving_ = false;
};

}  // namespace game
