#include "rifle/rifle_util.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/random/random.hpp"

namespace game::rifle_util {

engine::quat random_rotation(engine::random& rng) {
    // Shoemake's method: three uniform draws give a uniform unit quaternion.
    float u1 = rng.value(), u2 = rng.value(), u3 = rng.value();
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

}  // namespace game::rifle_util
