#pragma once
// How players move objects: every clip running this frame adds its curves' values, weighted,
// and the mix is written to the targets' local transforms. Where the weights of a property
// add up to less or more than one, the mix is normalised, so a clip fading in alone already
// poses the object fully.

#include <cstddef>
#include <vector>

#include "engine/anim/anim_clip.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class object;

// The objects a player's curves drive, found by path once and then remembered. A copy (a
// template's clone) finds its own objects again.
class curve_bindings {
public:
    curve_bindings() = default;
    curve_bindings(const curve_bindings&) {}
    curve_bindings& operator=(const curve_bindings&) {
        entries_.clear();
        return *this;
    }
    // The object curve `curve` of `clip` drives below `root`, or nullptr (logged once).
    object* target(const object& root, const anim_clip& clip, std::size_t curve);
    // The objects of every curve of `clip`, in its curves' order (a removed one is empty).
    const std::vector<handle>& targets(const object& root, const anim_clip& clip);
    void clear() { entries_.clear(); }

private:
    struct entry {
        const anim_clip* clip;
        std::vector<handle> targets;
    };
    entry& entry_for(const object& root, const anim_clip& clip);
    std::vector<entry> entries_;
};

class pose_blend {
public:
    // Empties the mix. The channels stay, zeroed, in the order they were found, so next frame's
    // clips find theirs at the first look; a mix left mostly unused is dropped instead.
    void clear();
    bool empty() const;
    // Adds `clip` sampled at `time` seconds with `weight`.
    void add(const object& root, const anim_clip& clip, float time, float weight, curve_bindings& bindings);
    // Turns the weighted sums into final values.
    void resolve();
    // Blends a resolved upper layer over this resolved mix by `weight` (0 keeps this one).
    void overlay(const pose_blend& upper, float weight);
    // Writes the resolved values to the objects.
    void apply() const;

private:
    struct channel {
        object* target;
        curve_property property;
        vec3 value{};  // position or scale (a weighted sum until resolved)
        quat rot{0, 0, 0, 0};
        float weight = 0;
    };
    channel& channel_for(object& target, curve_property p);
    std::vector<channel> channels_;
    std::size_t next_ = 0;  // where the next channel search starts
};

}  // namespace engine
