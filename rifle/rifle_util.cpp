/*
 * Stateless helpers for rotation, smoothing, the screen centre and random sounds.
 */
#include "rifle/rifle_util.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/random/random.hpp"

namespace game::rifle_util {

engine::quat random_rotation(engine::random& rng) {
    // Shoemake's method: three uniform draws give a uniform unit quaternion.
    float u1 = rng.value(), u2 = rng.value(), u3 = rng.value();
    // The squares of a and b add up to 1, which gives the quaternion unit length up to rounding:
    // u1 = 0.36 gives a = 0.8 and b = 0.6.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = 2.0f * engine::pi * u2, t3 = 2.0f * engine::pi * u3;
    return engine::normalize(engine::quat{a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)});
}

engine::vec3 follow(const engine::vec3& from, const engine::vec3& to, float t) {
    return engine::lerp(from, to, engine::clamp01(t));
}

engine::quat follow(const engine::quat& from, const engine::quat& to, float t) {
    return engine::slerp(from, to, engine::clamp01(t));
}

engine::vec2 screen_centre(engine::world& w) {
    engine::input* in = w.service<engine::input>();
    int width = in ? in->screen_width() : engine::input::default_screen_width;
    int height = in ? in->screen_height() : engine::input::default_screen_height;
    // Integer division drops the half pixel of an odd size: a width of 1365 gives 682.
    return {static_cast<float>(width / 2), static_cast<float>(height / 2)};
}

void play_one_of(engine::random& rng, engine::audio_source* source, const std::vector<engine::clip_ptr>& clips) {
    // An empty list returns before the draw, so it leaves the random sequence untouched.
    if (!source || clips.empty()) return;
    // Three clips call range(0, 3) and need an index from 0 to 2, so this relies on an exclusive
    // upper bound.
    const engine::clip_ptr& clip = clips[static_cast<std::size_t>(rng.range(0, static_cast<int>(clips.size())))];
    if (clip) source->play_one_shot(clip);
}

}  // namespace game::rifle_util
