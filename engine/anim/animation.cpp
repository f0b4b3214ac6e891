/*
 * Plays named clips on an object and mixes them into one pose. Each clip has a state holding its
 * time, weight and playing flag; play, cross_fade and stop only change these states. The visible
 * pose changes in advance, which moves each state on, collects those still playing, and then
 * resolves and applies the mix. Enabling joins the player to the animation system, and disabling
 * or destroying it leaves again.
 */
#include "engine/anim/animation.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

namespace engine {

animation::animation(std::vector<anim_clip_ptr> clips) {
    for (auto& c : clips) add_clip(std::move(c));
}

animation::animation(const animation& o)
    : behaviour_of<animation>(o),
      default_clip(o.default_clip),
      play_automatically(o.play_automatically),
      animate_when_off_screen(o.animate_when_off_screen) {
    // States are rebuilt, so a copy starts stopped, rewound and at weight 0 even if the source was
    // playing. Bindings and pose start empty as well.
    for (const auto& s : o.states_) {
        auto& copy = *states_.emplace_back(std::make_unique<animation_state>(s->name(), s->clip_ptr()));
        copy.speed = s->speed;
        copy.wrap = s->wrap;
    }
}

animation::~animation() { link_.leave(*this); }

void animation::add_clip(anim_clip_ptr clip) {
    if (!clip) {
        log("animation: add_clip with no clip");
        return;
    }
    // The name is copied out first because the clip pointer is moved away in the next call.
    std::string name = clip->name;
    add_clip(std::move(clip), std::move(name));
}

void animation::add_clip(anim_clip_ptr clip, std::string name) {
    if (!clip) {
        log("animation: add_clip with no clip for \"" + name + "\"");
        return;
    }
    if (default_clip.empty()) default_clip = name;
    auto fresh = std::make_unique<animation_state>(name, std::move(clip));
    bindings_.clear();  // a replaced clip may leave its address to the new one
    for (auto& s : states_)
        if (s->name() == name) {
            // Replacing destroys the old state together with its time, speed and weight, so
            // pointers obtained from state() for this name become invalid. The slot, and with it
            // the order of names, stays.
            s = std::move(fresh);
            return;
        }
    states_.push_back(std::move(fresh));
}

std::vector<std::string> animation::clip_names() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const auto& s : states_) names.push_back(s->name());
    return names;
}

animation_state* animation::find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

animation_state* animation::find_logged(std::string_view name, const char* what) const {
    animation_state* s = find(name);
    if (!s) {
        std::string on = has_owner() ? " on \"" + owner().name() + "\"" : std::string();
        log(std::string("animation ") + what + ": no clip \"" + std::string(name) + "\"" + on);
    }
    return s;
}

void animation::play(std::string_view name) {
    animation_state* target = find_logged(name, "play");
    if (!target) return;
    // The target is left out because stop() rewinds, and a clip already playing has to go on from
    // where it is.
    for (auto& s : states_)
        if (s.get() != target) s->stop();
    target->start();
    target->set_weight(1);
}

void animation::play() { play(default_clip); }

void animation::cross_fade(std::string_view name, float fade_time) {
    animation_state* target = find_logged(name, "cross_fade");
    if (!target) return;
    // The negated test also sends a NaN fade time to play().
    if (!(fade_time > 0)) {
        play(name);
        return;
    }
    // Each clip fades from its present weight, so a fade can interrupt another one without a jump.
    for (auto& s : states_)
        if (s.get() != target && s->playing()) s->fade_to(0, fade_time);
    target->start();
    target->fade_to(1, fade_time);
}

void animation::stop() {
    for (auto& s : states_) s->stop();
}

void animation::stop(std::string_view name) {
    if (animation_state* s = find_logged(name, "stop")) s->stop();
}

bool animation::is_playing(std::string_view name) const {
    const animation_state* s = find(name);
    return s && s->playing();
}

bool animation::is_playing() const {
    for (const auto& s : states_)
        if (s->playing()) return true;
    return false;
}

animation_state* animation::state(std::string_view name) { return find_logged(name, "state"); }
const animation_state* animation::state(std::string_view name) const { return find_logged(name, "state"); }

// Disabling keeps the states as they are, so a clip that was playing goes on after enabling and
// the default clip does not replace it.
void animation::on_enable() {
    link_.join(*this);
    if (play_automatically && !default_clip.empty() && !is_playing()) play();
}

void animation::on_disable() { link_.leave(*this); }
void animation::on_destroy() { link_.leave(*this); }

void animation::advance(float dt) {
    pose_.clear();
    for (auto& s : states_) {
        s->advance(dt);
        // Tested after the state's advance, which may have stopped it. A once clip that has just
        // reached its end still counts as playing, so its last frame is posed.
        if (s->playing()) pose_.add(owner(), s->clip(), s->time(), s->weight(), bindings_);
    }
    pose_.resolve();
    pose_.apply();
}

}  // namespace engine
