#pragma once
// Marksman ballistics, a setting the player chooses (off, the rifle's shot is the instant
// straight ray): the bullet leaves at muzzle_speed and falls under gravity, and from mission 2
// on a level's wind pushes it sideways, more the longer it flies. The scope shows the fall as
// holdover marks below the crosshair and the wind as an arrow; a marksman aims high and into
// the wind by as much.

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace game::ballistics {

inline constexpr float muzzle_speed = 600;   // metres a second
inline constexpr float gravity = 9.81f;      // metres a second squared
inline constexpr float drift_share = 0.3f;   // of the crosswind's way over the time of flight
inline constexpr int first_windy_level = 31;  // mission 2's first
inline constexpr float holdover_ranges[] = {100, 200, 300};  // metres, the scope's marks

inline float time_of_flight(float range) { return std::max(range, 0.0f) / muzzle_speed; }
// How far the bullet has fallen below the line of sight at `range`, metres.
inline float drop(float range) {
    float t = time_of_flight(range);
    return 0.5f * gravity * t * t;
}
// How far a crosswind of `crosswind` metres a second carries it sideways at `range`, metres.
inline float drift(float range, float crosswind) { return drift_share * crosswind * time_of_flight(range); }

// A level's wind, level with the ground, metres a second: none before mission 2; from there
// 2 to 6 m/s, its direction turning by the golden angle from one level to the next.
inline engine::vec3 wind_for(int level) {
    if (level < first_windy_level) return {};
    float speed = 2.0f + static_cast<float>((level * 7) % 5);
    float angle = static_cast<float>(level) * 137.5f * engine::deg_to_rad;
    return {speed * std::sin(angle), 0, speed * std::cos(angle)};
}

// Where a bullet sent along `direction` toward a point `range` metres away lands instead:
// the fall and the wind's push across the line of fire (the wind along it changes nothing here).
inline engine::vec3 offset(float range, const engine::vec3& direction, const engine::vec3& wind) {
    engine::vec3 along = engine::normalize(direction);
    engine::vec3 across = wind - along * engine::dot(wind, along);
    across.y = 0;
    float crosswind = engine::length(across);
    engine::vec3 push = crosswind > 1e-5f ? across * (drift(range, crosswind) / crosswind) : engine::vec3{};
    return push - engine::vec3{0, drop(range), 0};
}

}  // namespace game::ballistics
