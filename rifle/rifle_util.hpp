#pragma once
// Small helpers the rifle and aim behaviours share.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/math.hpp"

namespace engine {
class audio_source;
class random;
class world;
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
// The middle of the screen in whole pixels, as the fire rays take it.
engine::vec2 screen_centre(engine::world& w);
// One of `clips`, drawn at random, as a one-shot on `source`; nothing without either.
void play_one_of(engine::random& rng, engine::audio_source* source, const std::vector<engine::clip_ptr>& clips);

}  // namespace game::rifle_util
