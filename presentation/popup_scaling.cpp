/*
 * Drives the object's scale from one progress value, incrementStep. begin() resets the pop-up,
 * then each update() eases the scale by the current progress before advancing it. For a pop-up not
 * tied to sound, the first update that finds progress at 1 or more shows the follow-up objects,
 * and the once flag keeps that from repeating.
 */
#include "presentation/popup_scaling.hpp"

#include <algorithm>

#include "audio/GameManager1.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

namespace {

void show_all(const std::vector<engine::handle>& objects, bool shown) {
    for (const engine::handle& h : objects)
        if (engine::object* o = h.get()) o->set_active(shown);
}

}  // namespace

// The showing while the scene is made is no pop-up: the first frame begins the first one.
void popup_scaling::on_enable() {
    if (!first_time) begin();
}

void popup_scaling::start() {
    first_time = false;
    begin();
}

void popup_scaling::begin() {
    once = false;
    show_all(next_obj, false);
    // With this switch off, scale and progress keep their values; only the flag and the follow-up
    // objects have been reset.
    if (!QuickSlideOnEnable) return;
    owner().set_local_scale(engine::vec3{1, 1, 1} * initial_scale_factor);
    incrementStep = 0;
    if (!is_sound_depended || !hit_sound) return;
    sound_time = hit_sound->length();
    if (GameManager1::isSoundMute) return;
    if (auto* source = owner().get<engine::audio_source>()) source->play_one_shot(hit_sound, 1);
}

// Finds the first segment whose right end is at or past the progress and interpolates along it:
// between (0, 0) and (0.5, 0.8), progress 0.25 gives 0.4. Outside the points the end values hold;
// an empty curve acts as a clamped straight line.
float popup_scaling::curve_at(float progress) const {
    if (curve.empty()) return std::clamp(progress, 0.0f, 1.0f);
    if (progress <= curve.front().x) return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const engine::vec2 a = curve[i - 1], b = curve[i];
        if (progress <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (progress - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

void popup_scaling::ease() {
    const engine::vec3 target = engine::vec3{1, 1, 1} * final_scale_factor;
    const engine::vec3 now = owner().local_scale();
    // Blends from the current scale, not the initial one, so steps compound: from 0.5 toward 1, a
    // blend of 0.2 gives 0.6, and a following 0.4 gives 0.76.
    owner().set_local_scale(now + (target - now) * curve_at(incrementStep));
}

void popup_scaling::advance(float dt) {
    // Without a clip length to follow, a sound-tied pop-up runs at its own speed.
    bool by_sound = is_sound_depended && sound_time > 0;
    // With a clip of 2 seconds, a 0.1 second frame adds 0.05, so progress reaches 1 as the clip's
    // length runs out.
    incrementStep += by_sound ? dt / sound_time : speed * dt;
    if (!is_sound_depended || once || incrementStep < end_effect_at) return;
    once = true;
    if (engine::object* effect = sound_end_effect.get()) {
        const engine::vec3 at = owner().position();
        w().instantiate(*effect, {at.x, at.y, instantiate_z_pos}, engine::quat::identity());
    }
}

void popup_scaling::update() {
    if (incrementStep < 1) {
        if (w().time().time_scale() <= paused_time_scale) {
            // At time scale 0 the frame time adds nothing, so this fixed step carries the pop-up:
            // 34 frames take progress from 0 past 1.
            incrementStep += paused_step;
            ease();
        }
        ease();
        advance(w().time().delta_time());
        return;
    }
    if (once) return;
    once = true;
    show_all(next_obj, true);
}

}  // namespace game
