/*
 * Turns the player in two stages, both run on the physics step while the HUD is in play. start()
 * puts the level's limits aside and opens the range; opening_swing() then moves the heading target
 * to the start value and restores the limits, after which drag() takes over. Each stage moves
 * target angles, lets rotationX and rotationY trail them through follow_targets(), and hands the
 * result to turn_player(), which smooths once more.
 */
#include "rifle/MouseLook.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/array_start_pos.hpp"
#include "rifle/FPSController.hpp"
#include "rifle/rifle_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using engine::vec3;
using rifle_util::clamp;

void MouseLook::start() {
    if (engine::object* env = w().find_with_tag(tag::env))
        if (auto* level = env->get<array_start_pos>()) {
            // The level's vector holds the maximum in x, the minimum in y and the start heading in
            // z. It has to be read before the copies below, which opening_swing() later restores.
            minimumX = level->rot_x_limits.y;
            maximumX = level->rot_x_limits.x;
            start_x_rot_value = level->rot_x_limits.z;
        }
    x_max_limit = maximumX;
    x_min_limit = minimumX;
    y_min_limit = minimumY;
    y_max_limit = maximumY;
    // The opening swing turns freely and keeps the pitch level.
    minimumX = -360;
    maximumX = 360;
    minimumY = 0;
    maximumY = 40;
    if (engine::object* hud = w().find_with_tag(tag::ingamegui)) gui_script = hud->get<InGameGUI>();
    if (!gui_script) engine::log("MouseLook: no InGameGUI on \"ingamegui\"; aiming stays off");
}

void MouseLook::fixed_update() {
    InGameGUI* hud = gui_script.get();
    if (!hud || hud->Mode != InGameGUI::mode_playing) return;
    float dt = w().time().fixed_delta_time();
    float s = w().time().time_scale();
    if (!is_flag_ignore_limit) opening_swing(dt, s);
    else drag(dt, s);
}

void MouseLook::opening_swing(float dt, float s) {
    // At a step of 0.02 s the target moves 6 degrees, so a heading of 35 takes six steps from 0.
    // The equality test below relies on the last step landing exactly on the value.
    rotationXtemp = engine::move_towards(rotationXtemp, start_x_rot_value, swing_speed * dt);
    follow_targets(s);
    turn_player({0, rotationX, 0}, 20 * dt);
    if (rotationXtemp != start_x_rot_value) return;
    is_flag_ignore_limit = true;
    minimumX = x_min_limit;
    maximumX = x_max_limit;
    minimumY = y_min_limit;
    maximumY = y_max_limit;
}

void MouseLook::drag(float dt, float s) {
    engine::input* in = w().service<engine::input>();
    if (in && in->touch_count() > 0) {
        const engine::touch& t = in->get_touch(0);
        if (t.phase == engine::touch_phase::moved) {
            if (on_zoom_slider(t)) return;  // the slider keeps its touches
            if (axes == RotationAxes::MouseXAndY) {
                if (engine::camera* cam = engine::camera::main()) {
                    // With sensitivity at 1, a field of view of 60 gives 0.1 degrees per pixel, so
                    // a 100-pixel drag moves the target 10 degrees before noise; at 6 it moves 1.
                    sensitivityX = cam->field_of_view / fov_per_sensitivity;
                    sensitivityY = sensitivityX;
                }
                float time = w().time().time();
                int r1 = w().rng().range(-10, 10);
                int r2 = w().rng().range(-10, 10);
                noisedeltaX = FPSController::noise_step(noisedeltaX, noiseX, std::cos(time), r1, s);
                noisedeltaY = FPSController::noise_step(noisedeltaY, noiseY, std::sin(time), r2, s);
                rotationXtemp += t.delta_position.x * sensitivityX * sensitivity + noisedeltaX;
                rotationYtemp += t.delta_position.y * sensitivityY * sensitivity + noisedeltaY;
                follow_targets(s);
                turn_player({-rotationY, rotationX, 0}, 9 * dt);
            }
        }
    }
    // A long drag beyond a limit does not wind up.
    rotationXtemp = clamp(rotationXtemp, x_min_limit, x_max_limit);
    rotationYtemp = clamp(rotationYtemp, y_min_limit, y_max_limit);
}

bool MouseLook::on_zoom_slider(const engine::touch& t) const {
    engine::object* slider = slider_obj.get();
    engine::object* area = slider_tex.get();
    // A hidden slider claims no touches, so its screen area then turns the player like the rest.
    if (!slider || !slider->active_in_hierarchy() || !area) return false;
    engine::ui_system* ui = w().service<engine::ui_system>();
    return ui && ui->contains(*area, t.position);
}

void MouseLook::follow_targets(float s) {
    // At normal speed a third of the gap closes per step; at time scale 0 nothing moves.
    rotationX += s * (rotationXtemp - rotationX) / 3.0f;
    rotationY += s * (rotationYtemp - rotationY) / 3.0f;
    rotationY = clamp(rotationY, minimumY, maximumY);
    rotationX = clamp(rotationX, minimumX, maximumX);
}

void MouseLook::turn_player(const vec3& euler_target, float fraction) {
    owner().set_rotation(rifle_util::follow(owner().rotation(), engine::euler(euler_target), fraction));
}

}  // namespace game
