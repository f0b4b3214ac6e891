/*
 * Carries the bullet from its start to the hit point by linear interpolation while it eases the
 * game's time scale down. awake() slows time and raises the class-wide kill-cam flag, messages
 * supply the target, and start() fixes the start point and the flight time. update() then waits
 * for start_moving() before it advances speed_lerper from 0 to 1. Arrival and skip() share
 * arrive(), which deals the damage and hands the camera to goBack_to_player; that class lowers the
 * flag when the camera is done.
 */
#include "rifle/golden_effect_controller.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/bullet_manager.hpp"
#include "rifle/goBack_to_player.hpp"

namespace game {

using engine::object;

namespace {
constexpr float cross_fade_time = 0.01f;
}

void golden_effect_controller::awake() {
    w().send_to_all_tagged(tag::enemy_soldier, msg::golden_shot_stop_navmesh_agent, {}, true);
    w().time().set_time_scale(launch_scale);
    is_golden_bullet = true;
    ++kill_cams;
    if (object* panel = w().find_with_tag(tag::zoom_panel)) {
        zoom_panel = panel->self();
        panel->set_active(false);
    }
    if (object* cam = cam_object.get()) cam_anim = cam->get<engine::animation>();
}

void golden_effect_controller::start() {
    speed_of_bullet = 10;
    if (object* voice = w().find_with_tag(tag::interactive_sound)) voice->send(msg::play_golden_shot);
    if (engine::animation* a = cam_anim.get())
        if (engine::animation_state* clip = a->state(cam_clip)) {
            // The flight lasts as long as the camera clip allows: a 29-second clip gives 2 seconds
            // of game time. Without the clip the field's default of 0.25 stays.
            time_of_lerper = clip->length() / clip_to_flight;
            clip->speed = cam_clip_speed;
        }
    start_position = owner().position();
}

void golden_effect_controller::set_final_target(engine::vec3 target) {
    final_target = target;
    owner().look_at(target);
}

void golden_effect_controller::set_final_gb(engine::handle target) {
    // A handle that no longer resolves leaves the earlier target in place.
    if (target.get()) final_gb = target;
}

void golden_effect_controller::start_moving() {
    // A launch that comes after the end must not slow time again, since arrive() has already
    // restored it.
    if (arrived) return;
    start_movement = true;
    owner().send_optional(msg::fade_out);
    w().time().set_time_scale(launch_scale);
    if (engine::animation* a = cam_anim.get()) a->cross_fade(cam_clip, cross_fade_time);
}

void golden_effect_controller::update() {
    engine::clock& clock = w().time();
    if (!(clock.time_scale() > 0) || !start_movement) return;
    float dt = clock.delta_time();
    speed_lerper += dt / time_of_lerper;
    // The step is in game time, so easing from 0.5 to 0.1 takes 0.8 seconds of it. A shorter
    // flight ends before the slowest scale: one of 0.25 seconds gets down to about 0.375.
    clock.set_time_scale(engine::move_towards(clock.time_scale(), slowest_scale, easing_rate * dt));
    // The last step usually carries speed_lerper past 1; the cap puts the bullet on the hit point
    // and not beyond it.
    owner().set_position(engine::lerp(start_position, final_target, std::min(speed_lerper, 1.0f)));
    // A target that is gone by now (killed or removed during the flight) ends the kill-cam the
    // same way, without the kill.
    if (speed_lerper >= 1) arrive();
}

void golden_effect_controller::skip() {
    if (arrived) return;
    arrive();
    // Put away at once: a launch still to come (the bullet's first frame) must not run.
    owner().set_active(false);
}

void golden_effect_controller::arrive() {
    arrived = true;
    if (object* target = final_gb.get(); target && target->compare_tag(tag::enemy_soldier))
        target->send(msg::damage_is, kill_damage);
    bullet_damage_value = bullet_manager::Instance().bullet_damage_capacity;
    // This has to come before start_backing is sent below: its handler sets the slow scale for the
    // camera's turn, which a later reset to 1 would undo.
    w().time().set_time_scale(1);
    owner().send(msg::play_hit_sound);
    goBack_to_player* back = nullptr;
    if (object* cam = cam_object.get()) {
        // The camera is a child of the bullet, so it is detached before the bullet is destroyed
        // and can go on to fly home.
        cam->set_parent(nullptr);
        if (engine::animation* a = cam_anim.get()) a->stop();
        back = cam->get<goBack_to_player>();
        if (back) back->zoom_panel = zoom_panel;  // the scope comes back when the camera is home
        cam->send(msg::start_backing, self());
    }
    // The scope comes back only if the player is still looking through it.
    if (object* panel = zoom_panel.get(); panel && Gun::Zooming && !back) panel->set_active(true);
    start_movement = false;
    w().destroy(owner());
}

const engine::message_table& golden_effect_controller::message_table_of() {
    using c = golden_effect_controller;
    static const engine::message_table t{
        engine::receive<&c::set_final_target>(msg::set_final_target),
        engine::receive<&c::set_final_gb>(msg::set_final_gb),
        engine::receive<&c::start_moving>(msg::start_moving),
    };
    return t;
}

}  // namespace game
