#include "app/autoplay.hpp"

#include <cmath>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/Gun.hpp"
#include "rifle/MouseLook.hpp"

namespace app {
namespace {

constexpr float max_drag_per_frame = 60.0f;  // pixels: a brisk but human swipe

float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

// Chest height of a soldier: a little under the head, or above the feet without one.
engine::vec3 aim_point(engine::object& soldier) {
    for (auto* c : soldier.children())
        if (c->compare_tag("head")) return c->position() - engine::vec3{0, 0.35f, 0};
    return soldier.position() + engine::vec3{0, 1.1f, 0};
}

}  // namespace

bool autoplay::release_pending_button() {
    if (!button_down_) return false;
    if (auto* in = world_.service<engine::input>()) in->inject_touch_up(finger::button_finger, pressed_at_);
    button_down_ = false;
    return true;
}

void autoplay::press(const engine::object& button) {
    auto* ui = world_.service<engine::ui_system>();
    auto* in = world_.service<engine::input>();
    if (!ui || !in) return;
    auto rect = ui->screen_rect_of(button);
    if (!rect) return;
    pressed_at_ = {rect->x + rect->w / 2, rect->y + rect->h / 2};
    in->inject_touch_down(finger::button_finger, pressed_at_);
    button_down_ = true;
}

void autoplay::act() {
    if (release_pending_button()) return;
    game::InGameGUI* hud = view_.hud();
    if (!hud || view_.ended()) {
        finger_.lift();
        return;
    }
    if (hud->Mode == game::InGameGUI::mode_not_started) {
        if (engine::object* start = view_.start_button()) press(*start);
        return;
    }
    if (hud->Mode != game::InGameGUI::mode_playing) return;
    if (!set_up_zoom()) return;
    if (engine::object* target = pick_target()) aim_and_fire(*target);
    else finger_.lift();
}

// Zooms in once, then pushes the zoom slider to its far end with a touch.
bool autoplay::set_up_zoom() {
    if (zoom_stage_ >= 2) return true;
    game::Gun* gun = view_.active_gun();
    if (!gun || gun->gunState != 0) return true;  // aim meanwhile; zoom when the rifle is ready
    if (zoom_stage_ == 0) {
        ++zoom_stage_;
        if (!game::Gun::Zooming)
            if (engine::object* zoom = view_.zoom_button()) {
                press(*zoom);
                return false;
            }
        return true;
    }
    ++zoom_stage_;
    engine::slider* s = view_.zoom_slider();
    auto* ui = world_.service<engine::ui_system>();
    auto* in = world_.service<engine::input>();
    if (!s || !ui || !in) return true;
    auto rect = ui->screen_rect_of(s->owner());
    if (!rect) return true;
    bool vertical = s->direction == engine::slider_direction::bottom_to_top ||
                    s->direction == engine::slider_direction::top_to_bottom;
    bool reversed = s->direction == engine::slider_direction::right_to_left ||
                    s->direction == engine::slider_direction::top_to_bottom;
    engine::vec2 far_end = vertical ? engine::vec2{rect->x + rect->w / 2, reversed ? rect->y + rect->h : rect->y}
                                    : engine::vec2{reversed ? rect->x : rect->x + rect->w, rect->y + rect->h / 2};
    pressed_at_ = far_end;
    in->inject_touch_down(finger::button_finger, far_end);
    button_down_ = true;
    return false;
}

engine::object* autoplay::pick_target() {
    if (engine::object* t = target_.get(); t && t->compare_tag("enemy_soldier") && t->active_in_hierarchy()) return t;
    engine::camera* cam = engine::camera::main();
    if (!cam) return nullptr;
    engine::vec3 eye = cam->owner().position();
    engine::object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (auto h : world_.find_all_with_tag("enemy_soldier"))
        if (engine::object* o = h.get()) {
            float d = engine::distance(o->position(), eye);
            if (d < best_d) best_d = d, best = o;
        }
    target_ = best ? best->self() : engine::handle{};
    correction_ = {};
    return best;
}

void autoplay::aim_and_fire(engine::object& target) {
    engine::camera* cam = engine::camera::main();
    game::MouseLook* look = view_.look();
    if (!cam || !look) return;
    engine::vec3 point = aim_point(target);
    engine::vec3 s = cam->world_to_screen_point(point);
    engine::vec2 size = cam->screen_size();
    engine::vec2 off{s.x - size.x / 2, s.y - size.y / 2};
    float deg_per_screen_px = cam->field_of_view / std::max(size.y, 1.0f);
    // The scope sways and the view sits a little off the look angles: a slow correction from
    // where the target actually shows takes the mean error away, as a player's eye would.
    game::Gun* gun = view_.active_gun();
    if (s.z > 0 && gun && gun->gunState == 0) {  // not while the shot's kick settles
        correction_.x += 0.04f * off.x * deg_per_screen_px;
        correction_.y += 0.04f * off.y * deg_per_screen_px;
    }
    engine::vec3 d = point - cam->owner().position();
    float yaw = std::atan2(d.x, d.z) * engine::rad_to_deg + correction_.x;
    float pitch = std::asin(std::clamp(d.y / std::max(engine::length(d), 1e-3f), -1.0f, 1.0f)) * engine::rad_to_deg +
                  correction_.y;
    float per_px = std::max(1e-4f, look->sensitivityX * game::MouseLook::sensitivity);
    float px = std::clamp(wrap180(yaw - look->rotationXtemp) / per_px, -max_drag_per_frame, max_drag_per_frame);
    float py = std::clamp((pitch - look->rotationYtemp) / per_px, -max_drag_per_frame, max_drag_per_frame);
    if (std::fabs(px) + std::fabs(py) < 0.5f) px = 0.4f * (jitter_ = -jitter_);  // the view follows moving fingers only
    finger_.hold_and_move(px, py);

    // Fire while the crosshair is on the torso: about 0.5 m wide and 0.8 m tall.
    float px_per_metre = size.y / (2 * std::tan(cam->field_of_view * 0.5f * engine::deg_to_rad) * std::max(s.z, 0.1f));
    bool on_body = s.z > 0 && std::fabs(off.x) <= 0.22f * px_per_metre + 0.5f && std::fabs(off.y) <= 0.35f * px_per_metre + 0.5f;
    game::InGameGUI* hud = view_.hud();
    bool ready = gun && gun->gunState == 0 && gun->AmmoIn > 0 && hud && hud->can_fire;
    if (on_body && ready)
        if (engine::object* fire = view_.fire_button()) press(*fire);
}

}  // namespace app
