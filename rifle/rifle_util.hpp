#pragma once
// Small helpers the rifle and aim behaviours share.

#include "engine/core/math.hpp"

namespace engine {
class random;
}  // namespace engine

namespace game::rifle_util {

// A uniformly distributed rotation.
engine::quat random_rotation(engine::random& rng);
// Clamps as the level data expects: below `min` gives `min`, else above `max` gives `max`
// (so limits given the wrong way round still give a defined answer).
constexpr float clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
// Moves `from` toward `to` by the fraction `t` (clamped to 0..1).
engine::vec3 follow(const engine::vec3& from, const engine::vec3& to, float t);
engine::quat follow(const engine::quat& from, const engine::quat& to, float t);

}  // namespace game::rifle_util
