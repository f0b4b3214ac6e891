/*
 * Mixes the curves of several clips into one pose and writes it to the objects' local transforms.
 * A frame runs in a fixed order: clear, add once per clip, resolve, then overlay with other
 * resolved mixes, and apply last. Each channel holds one property of one object, and a weight
 * above zero marks it as live; channels at zero are leftovers kept for reuse, which the later
 * steps skip. Channels hold plain object pointers, so the objects must outlive the steps from add
 * to apply.
 */
#include "engine/anim/pose_blend.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

// A child that isn't found is stored as an empty handle, so the lookup and its log message happen
// once per clip. The returned reference lasts only until another clip is bound, since that may
// move the entries.
curve_bindings::entry& curve_bindings::entry_for(const object& root, const anim_clip& clip) {
    for (auto& e : entries_)
        if (e.clip == &clip && e.targets.size() == clip.curves.size()) return e;
    entry e{&clip, {}};
    e.targets.reserve(clip.curves.size());
    for (const auto& c : clip.curves) {
        object* o = c.path.empty() ? const_cast<object*>(&root) : root.find_child(c.path);
        if (!o) log("animation clip \"" + clip.name + "\" on \"" + root.name() + "\": no child \"" + c.path + "\"");
        e.targets.push_back(o ? o->self() : handle{});
    }
    entries_.push_back(std::move(e));
    return entries_.back();
}

object* curve_bindings::target(const object& root, const anim_clip& clip, std::size_t curve) {
    return entry_for(root, clip).targets[curve].get();
}

const std::vector<handle>& curve_bindings::targets(const object& root, const anim_clip& clip) {
    return entry_for(root, clip).targets;
}

// Clips of one player drive their objects in much the same order, so the search starts where
// the last one ended.
pose_blend::channel& pose_blend::channel_for(object& target, curve_property p) {
    const std::size_t n = channels_.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Wraps past the end: with 4 channels and a start of 3, the search visits 3, 0, 1, 2.
        std::size_t i = next_ + k < n ? next_ + k : next_ + k - n;
        if (channels_[i].target == &target && channels_[i].property == p) {
            next_ = i + 1;
            return channels_[i];
        }
    }
    next_ = n + 1;
    return channels_.emplace_back(channel{&target, p});
}

void pose_blend::clear() {
    std::size_t used = 0;
    for (auto& c : channels_) {
        if (c.weight > 0) ++used;
        c.value = {};
        // All zeros rather than identity, which would count as an extra rotation in the sum.
        c.rot = {0, 0, 0, 0};
        c.weight = 0;
    }
    // With 10 channels, 5 used keeps them and 4 used drops them all.
    if (used * 2 < channels_.size()) channels_.clear();
    next_ = 0;
}

bool pose_blend::empty() const {
    return std::none_of(channels_.begin(), channels_.end(), [](const channel& c) { return c.weight > 0; });
}

void pose_blend::add(const object& root, const anim_clip& clip, float time, float weight, curve_bindings& bindings) {
    if (weight <= 0) return;
    const std::vector<handle>& targets = bindings.targets(root, clip);
    for (std::size_t i = 0; i < clip.curves.size(); ++i) {
        object* target = targets[i].get();
        if (!target) continue;
        const transform_curve& curve = clip.curves[i];
        channel& ch = channel_for(*target, curve.property);
        ch.weight += weight;
        if (curve.property != curve_property::rotation) {
            ch.value += curve.sample_vec3(time) * weight;
            continue;
        }
        quat q = curve.sample_rotation(time);
        // Keep every quaternion on the same side as the sum so opposite signs do not cancel.
        float s = dot(ch.rot, q) < 0 ? -weight : weight;
        ch.rot = {ch.rot.x + q.x * s, ch.rot.y + q.y * s, ch.rot.z + q.z * s, ch.rot.w + q.w * s};
    }
}

// Divides out the total weight: 10 at weight 0.5 and 20 at 0.25 sum to 10, and 10 / 0.75 gives
// 13.3. Rotations only need normalizing, as scaling a quaternion doesn't change its direction.
void pose_blend::resolve() {
    for (auto& c : channels_) {
        if (c.weight <= 0) continue;
        if (c.property == curve_property::rotation) c.rot = normalize(c.rot);
        else c.value = c.value / c.weight;
        c.weight = 1;
    }
}

void pose_blend::overlay(const pose_blend& upper, float weight) {
    weight = clamp01(weight);
    if (weight <= 0) return;
    for (const auto& u : upper.channels_) {
        if (u.weight <= 0) continue;
        // Checked before channel_for, which may append a channel or return a zeroed one that holds
        // no pose to blend from.
        bool existed = std::any_of(channels_.begin(), channels_.end(), [&](const channel& c) {
            return c.weight > 0 && c.target == u.target && c.property == u.property;
        });
        channel& c = channel_for(*u.target, u.property);
        if (!existed) {  // nothing below: blend from where the object stands
            // Makes the channel live, so apply writes it and a further overlay blends on top of
            // it.
            c.weight = 1;
            c.value = u.property == curve_property::position ? u.target->local_position() : u.target->local_scale();
            c.rot = u.target->local_rotation();
        }
        if (u.property == curve_property::rotation) c.rot = slerp(c.rot, u.rot, weight);
        else c.value = lerp(c.value, u.value, weight);
    }
}

void pose_blend::apply() const {
    for (const auto& c : channels_) {
        if (c.weight <= 0) continue;
        switch (c.property) {
            case curve_property::position: c.target->set_local_position(c.value); break;
            case curve_property::rotation: c.target->set_local_rotation(c.rot); break;
            case curve_property::scale: c.target->set_local_scale(c.value); break;
        }
    }
}

}  // namespace engine
