/*
 * Compares each reported health with the last one and, on a drop, restarts two effects: the wound
 * patch and the spray. Each has its own age, which update() advances and which is below 0 while
 * the effect is idle. start() records the parts' resting colours, places and sizes, and every
 * later frame is computed from those records, so repeated hits do not add up.
 */
#include "presentation/hit_mark.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& hit_mark::message_table_of() {
    static const engine::message_table table{
        engine::receive<&hit_mark::change_health>(msg::change_health),
    };
    return table;
}

void hit_mark::start() {
    if (engine::object* patch = wound.get())
        for (auto* r : patch->get_all_in_children<engine::mesh_renderer>(true))
            patches_.push_back({r->owner().self(), r->material().main_color()});
    if (engine::object* s = spray.get())
        for (engine::object* c : s->children()) drops_.push_back({c->self(), c->local_position(), c->local_scale()});
}

void hit_mark::change_health(int health) {
    // Healing or an unchanged value only updates the record; the first report is compared with
    // 100.
    bool hurt = health < health_;
    health_ = health;
    if (!hurt) return;
    show_wound();
    show_spray();
}

void hit_mark::show_wound() {
    engine::object* patch = wound.get();
    if (!patch) return;
    patch->set_active(true);
    tint_wound(1);
    wound_age_ = 0;
}

// Across the line of sight, so the drops fly out to either side of him as the shooter sees it.
void hit_mark::show_spray() {
    engine::object* s = spray.get();
    if (!s) return;
    s->set_active(true);
    if (const engine::camera* eye = engine::camera::main()) {
        // With the camera almost on the spray there is no usable direction, so the old rotation
        // stays.
        engine::vec3 toward = eye->owner().position() - s->position();
        if (engine::length(toward) > 1e-3f) s->set_rotation(engine::look_rotation(toward));
    }
    spray_age_ = 0;
    fling(0);
}

// Drops fly out from where they rest and fall a little while they shrink; the middle swells
// first and is gone by the end too.
void hit_mark::fling(float share) {
    constexpr float spread = 3.0f, fall = 0.5f;
    // Size by share: 1 at 0, about 1.04 at 1/6, 0.875 at 0.5 and 0 at 1.
    float size = (1 + 1.5f * share) * (1 - share);
    for (const drop& d : drops_)
        if (engine::object* o = d.part.get()) {
            // At share 0.5 a drop is 2.5 times its resting offset out and 0.125 lower.
            o->set_local_position(d.at * (1 + spread * share) - engine::vec3{0, fall * share * share, 0});
            o->set_local_scale(d.size * size);
        }
}

void hit_mark::tint_wound(float opacity) {
    // Opacity multiplies the recorded alpha, not the current one, or the fade would compound each
    // frame.
    for (const tinted& p : patches_)
        if (engine::object* o = p.part.get())
            if (auto* r = o->get<engine::mesh_renderer>()) r->material().set_main_color({p.colour.r, p.colour.g, p.colour.b, p.colour.a * opacity});
}

void hit_mark::update() {
    float dt = w().time().delta_time();
    // The spray goes first because the wound's part below can return early.
    if (spray_age_ >= 0) {
        spray_age_ += dt;
        if (spray_age_ >= spray_seconds) {
            spray_age_ = -1;
            if (engine::object* s = spray.get()) s->set_active(false);
        } else {
            fling(spray_age_ / spray_seconds);
        }
    }
    if (wound_age_ >= 0) {
        wound_age_ += dt;
        engine::object* patch = wound.get();
        if (!patch) return;
        if (wound_age_ >= wound_seconds) {
            wound_age_ = -1;
            patch->set_active(false);
            return;
        }
        float left = wound_seconds - wound_age_;
        // With 4 s and a 1.5 s fade, an age of 3.25 leaves 0.75 s and opacity 0.5.
        if (left < fade_seconds) tint_wound(std::max(0.0f, left / fade_seconds));
    }
}

}  // namespace game
