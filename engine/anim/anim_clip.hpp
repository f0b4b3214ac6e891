#pragma once
// An animation clip: a name, a length in seconds, how it wraps at its end, and keyframed curves
// that move the animated object or its children (a soldier's legs, a rifle's bolt). Clips are
// built once in code and shared, never changed, by every player that uses them.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class wrap_mode : std::uint8_t {
    once,           // stops at its end and rewinds
    loop,           // starts over at its end
    ping_pong,      // runs back and forth
    clamp_forever,  // holds its last frame and keeps playing
};

// What a curve drives on its target's local transform.
enum class curve_property : std::uint8_t { position, rotation, scale };

struct vec3_key {
    float time = 0;
    vec3 value{};
};
struct quat_key {
    float time = 0;
    quat value{};
};

// One property of one object, keyed over time and interpolated linearly between the keys.
// Rotation is keyed either as Euler angles in degrees (interpolated per angle, so a key of 360
// spins a full turn) or as quaternions (interpolated along the shorter arc).
struct transform_curve {
    std::string path;  // child path from the animated object ("Legs/Left"); empty: the object
    curve_property property = curve_property::position;
    bool euler = false;               // rotation keyed as Euler angles in vec3_keys
    std::vector<vec3_key> vec3_keys;  // position, scale, Euler rotation
    std::vector<quat_key> quat_keys;  // quaternion rotation

    vec3 sample_vec3(float t) const;    // position or scale at time t
    quat sample_rotation(float t) const;
    bool empty() const { return vec3_keys.empty() && quat_keys.empty(); }

    // A crowd runs the same cycle in step: the last sample is kept, so the soldiers after the
    // first at the same time read it instead of interpolating and turning angles into a
    // quaternion again. A sample depends on t alone, so the kept one is the same value.
    struct last_sample {
        float time = std::numeric_limits<float>::quiet_NaN();  // equal to no time
        vec3 value{};
        quat rot{};
    };
    mutable last_sample last{};

  private:
    vec3 interpolate_vec3(float t) const;
    quat interpolate_rotation(float t) const;
};

struct anim_clip {
    std::string name;
    float length = 1;  // seconds
    wrap_mode wrap = wrap_mode::once;
    std::vector<transform_curve> curves;

    // Curve builders for code-defined clips; keys are sorted by time.
    anim_clip& position(std::string path, std::vector<vec3_key> keys);
    anim_clip& euler_rotation(std::string path, std::vector<vec3_key> keys);
    anim_clip& rotation(std::string path, std::vector<quat_key> keys);
    anim_clip& scale(std::string path, std::vector<vec3_key> keys);
};

using anim_clip_ptr = std::shared_ptr<const anim_clip>;

// A shared clip with no curves (timing only), or one built from `clip`.
anim_clip_ptr make_clip(std::string name, float length, wrap_mode wrap = wrap_mode::once);
anim_clip_ptr make_clip(anim_clip clip);

}  // namespace engine
