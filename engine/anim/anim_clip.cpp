/*
 * Builds animation clips from keyed curves and samples those curves at a given time. The builder
 * methods sort their keys as they add a curve, and sampling relies on that order for its binary
 * search. Each curve remembers its last sample, so repeated reads at the same time skip the
 * interpolation; this writes to the curve even through const access. make_clip then checks the
 * clip and freezes it behind a pointer to const.
 */
#include "engine/anim/anim_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Index of the last key at or before t (keys sorted, at least two, t inside their span).
template <class Key> std::size_t key_before(const std::vector<Key>& keys, float t) {
    // Finds the first key later than t and steps back one: with keys at 0, 1 and 2, t = 1 gives
    // index 1. A t before the first key would wrap the unsigned result, which bracket rules out.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Key& k) { return x < k.time; });
    return static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Finds the pair of keys around t and the fraction between them; false when one key decides.
template <class Key> bool bracket(const std::vector<Key>& keys, float t, std::size_t& i, float& f) {
    // Times outside the keys hold the end values. A single key is always caught by one of these
    // two tests, so keys[i + 1] exists below; the list must not be empty.
    if (t <= keys.front().time) { i = 0; return false; }
    if (t >= keys.back().time) { i = keys.size() - 1; return false; }
    i = key_before(keys, t);
    float span = keys[i + 1].time - keys[i].time;
    // With keys at 1 and 3, t = 1.5 gives 0.5 / 2 = 0.25.
    f = span > 0 ? (t - keys[i].time) / span : 0;
    return true;
}

template <class Key> void sort_keys(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep the order they were given in, which lets two of them
    // form a sudden step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

vec3 transform_curve::sample_vec3(float t) const {
    // Rotation curves skip the cache here: storing t without updating last.rot would make
    // sample_rotation return a stale rotation.
    if (property == curve_property::rotation) return interpolate_vec3(t);
    if (t != last.time) {
        last.value = interpolate_vec3(t);
        last.time = t;
    }
    return last.value;
}

quat transform_curve::sample_rotation(float t) const {
    if (t != last.time) {
        last.rot = interpolate_rotation(t);
        last.time = t;
    }
    return last.rot;
}

vec3 transform_curve::interpolate_vec3(float t) const {
    // Without keys the neutral value depends on the property; a zero scale would flatten the
    // object.
    if (vec3_keys.empty()) return property == curve_property::scale ? vec3::one() : vec3{};
    std::size_t i;
    float f;
    if (!bracket(vec3_keys, t, i, f)) return vec3_keys[i].value;
    return lerp(vec3_keys[i].value, vec3_keys[i + 1].value, f);
}

quat transform_curve::interpolate_rotation(float t) const {
    // Angles are interpolated before conversion, so keys a full turn apart spin through it; as
    // quaternions both would be the same rotation.
    if (euler) return engine::euler(interpolate_vec3(t));
    if (quat_keys.empty()) return quat::identity();
    std::size_t i;
    float f;
    if (!bracket(quat_keys, t, i, f)) return quat_keys[i].value;
    return normalize(slerp(quat_keys[i].value, quat_keys[i + 1].value, f));
}

anim_clip& anim_clip::position(std::string path, std::vector<vec3_key> keys) {
    sort_keys(keys);
    curves.push_back({std::move(path), curve_property::position, false, std::move(keys), {}});
    return *this;
}

anim_clip& anim_clip::euler_rotation(std::string path, std::vector<vec3_key> keys) {
    sort_keys(keys);
    curves.push_back({std::move(path), curve_property::rotation, true, std::move(keys), {}});
    return *this;
}

anim_clip& anim_clip::rotation(std::string path, std::vector<quat_key> keys) {
    sort_keys(keys);
    // Normalized once here, since sampling at or beyond an end key returns its value unchanged.
    for (auto& k : keys) k.value = normalize(k.value);
    curves.push_back({std::move(path), curve_property::rotation, false, {}, std::move(keys)});
    return *this;
}

anim_clip& anim_clip::scale(std::string path, std::vector<vec3_key> keys) {
    sort_keys(keys);
    curves.push_back({std::move(path), curve_property::scale, false, std::move(keys), {}});
    return *this;
}

anim_clip_ptr make_clip(std::string name, float length, wrap_mode wrap) {
    return make_clip(anim_clip{std::move(name), length, wrap, {}});
}

anim_clip_ptr make_clip(anim_clip clip) {
    // Written as a negation so that NaN fails too; infinity needs the second test.
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        log("animation clip \"" + clip.name + "\" has no positive length; it ends as soon as it starts");
        clip.length = 0;
    }
    std::erase_if(clip.curves, [](const transform_curve& c) { return c.empty(); });
    return std::make_shared<const anim_clip>(std::move(clip));
}

}  // namespace engine
