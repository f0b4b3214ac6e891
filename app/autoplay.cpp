#include "app/autoplay.hpp"

#include <cmath>
#include <limits>

#include "enemies/bird_movement_1.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/Gun.hpp"
#include "rifle/MouseLook.hpp"
#include "survival/on_barrel_explode.hpp"
#include "mission/vocabulary.hpp"

namespace app {
namespace {

constexpr float max_drag_per_frame = 60.0f;  // pixels: a brisk but human swipe

float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

// A bird diving at the eye: it kills unless it is shot first.
bool diving_bird(const engine::object& o) {
    const auto* bird = o.get<game::bird_movement_1>();
    return bird && !bird->is_shot_down && (bird->attack_mode || bird->is_effect_called || bird->kill_the_player);
}

// Where a player would aim at a soldier, best first: the chest, the hips, the head; a bird is
// aimed at whole.
std::vector<engine::vec3> aim_points(const engine::object& soldier) {
    if (soldier.get<game::bird_movement_1>()) return {soldier.position()};
    if (soldier.compare_tag(game::tag::explosion_barrel)) return {soldier.position() + engine::vec3{0, 0.6f, 0}};
    engine::vec3 feet = soldier.position();
    return {feet + engine::vec3{0, 1.3f, 0}, feet + engine::vec3{0, 0.9f, 0}, feet + engine::vec3{0, 1.65f, 0}};
}

// The target itself or a part of it (a barrel stands inside its environment).
bool part_of(engine::object* hit, const engine::object& target) {
    for (engine::object* o = hit; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

// What the rifle's shot along `r` would hit first.
engine::object* first_hit(engine::world& w, const engine::vec3& from, const engine::vec3& dir) {
    auto* physics = w.service<engine::physics_world>();
    engine::raycast_hit hit;
    if (!physics || !physics->raycast(from, dir, game::Gun::shot_range, engine::all_layers_except(game::Gun::ignored_layer), hit))
        return nullptr;
    return hit.object.get();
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
    if (use_consumables(*hud) || fight_vehicles(*hud)) return;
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

// A point of the soldier the eye sees with nothing in between, in `point`.
bool autoplay::sees(engine::object& target, engine::vec3& point) const {
    engine::camera* cam = engine::camera::main();
    if (!cam) return false;
    engine::vec3 eye = cam->owner().position();
    for (const engine::vec3& p : aim_points(target))
        if (part_of(first_hit(world_, eye, engine::normalize(p - eye)), target)) {
            point = p;
            return true;
        }
    return false;
}

// The nearest soldier in plain sight; one behind cover is left until no other is seen.
engine::object* autoplay::pick_target() {
    engine::object* kept = target_.get();
    bool kept_alive = kept && kept->compare_tag(game::tag::enemy_soldier) && kept->active_in_hierarchy();
    if (kept_alive && diving_bird(*kept)) return kept;
    if (engine::object* bird = nearest_diving_bird()) return take_target(*bird);
    if (kept && kept->compare_tag(game::tag::explosion_barrel) && kept->active_in_hierarchy()) return kept;
    if (engine::object* barrel = barrel_worth_a_shot()) return take_target(*barrel);
    if (kept_alive) return kept;
    engine::camera* cam = engine::camera::main();
    if (!cam) return nullptr;
    engine::vec3 eye = cam->owner().position();
    engine::object* best = nullptr;
    engine::vec3 best_point{};
    float best_d = std::numeric_limits<float>::max();
    int best_seen = -1;
    for (auto h : world_.find_all_with_tag(game::tag::enemy_soldier))
        if (engine::object* o = h.get()) {
            engine::vec3 p = aim_points(*o).front();
            // A soldier in sight first, then a bird in sight (a hard shot while it wheels about).
            int seen = sees(*o, p) ? (o->get<game::bird_movement_1>() ? 1 : 2) : 0;
            float d = engine::distance(o->position(), eye);
            if (seen > best_seen || (seen == best_seen && d < best_d)) best = o, best_d = d, best_seen = seen, best_point = p;
        }
    target_ = best ? best->self() : engine::handle{};
    target_offset_ = best ? best_point - best->position() : engine::vec3{};
    if (best) last_seen_at_ = best->position();
    correction_ = {};
    return best;
}

// The diving bird closest to the eye: the one that strikes first.
engine::object* autoplay::nearest_diving_bird() const {
    engine::camera* cam = engine::camera::main();
    if (!cam) return nullptr;
    engine::vec3 eye = cam->owner().position();
    engine::object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    for (auto h : world_.find_all_with_tag(game::tag::enemy_soldier))
        if (engine::object* o = h.get(); o && diving_bird(*o))
            if (float d = engine::distance(o->position(), eye); d < best_d) best = o, best_d = d;
    return best;
}

// A barrel in sight with soldiers enough around it that its blast kills more than one shot would.
engine::object* autoplay::barrel_worth_a_shot() const {
    constexpr int worth = 2;
    auto soldiers = world_.find_all_with_tag(game::tag::enemy_soldier);
    if (static_cast<int>(soldiers.size()) < worth) return nullptr;
    for (auto h : world_.find_all_with_tag(game::tag::explosion_barrel)) {
        engine::object* barrel = h.get();
        const auto* blast = barrel ? barrel->get<game::on_barrel_explode>() : nullptr;
        if (!blast || blast->exploded()) continue;
        int near = 0;
        for (auto s : soldiers)
            if (const engine::object* o = s.get(); o && !o->get<game::bird_movement_1>() &&
                                                  engine::distance(o->position(), barrel->position()) < blast->min_explode_distance)
                ++near;
        engine::vec3 p;
        if (near >= worth && sees(*barrel, p)) return barrel;
    }
    return nullptr;
}

engine::object* autoplay::take_target(engine::object& target) {
    target_ = target.self();
    target_offset_ = aim_points(target).front() - target.position();
    last_seen_at_ = target.position();
    correction_ = {};
    return &target;
}

// Whether the shot the fire button would make now meets the target.
bool autoplay::crosshair_on(const engine::object& target) const {
    engine::camera* cam = engine::camera::main();
    game::Gun* gun = view_.active_gun();
    if (!cam || !gun) return false;
    engine::ray r = cam->screen_point_to_ray({gun->screen_width_mid, gun->screen_height_mid});
    return part_of(first_hit(world_, r.origin, r.direction), target);
}

bool autoplay::aim_at(engine::object& target) {
    if (target_.get() != &target) {
        target_ = target.self();
        correction_ = {};
        engine::vec3 point = aim_points(target).front();
        sees(target, point);
        target_offset_ = point - target.position();
        last_seen_at_ = target.position();
    }
    steer(aim_point(target));
    return crosshair_on(target);
}

// Where to hold the crosshair on a soldier who may be walking: the shot leaves a
// few frames after the finger settles, so the aim leads him by that much.
engine::vec3 autoplay::aim_point(const engine::object& target) {
    constexpr float lead_frames = 4;
    engine::vec3 now = target.position();
    engine::vec3 step = now - last_seen_at_;
    last_seen_at_ = now;
    if (engine::length(step) > 1.0f) step = {};  // a jump is no walk
    return now + target_offset_ + step * lead_frames;
}

void autoplay::aim_and_fire(engine::object& target) {
    steer(aim_point(target));
    // Fire when the crosshair is on him, as a player sees it through the scope.
    game::Gun* gun = view_.active_gun();
    game::InGameGUI* hud = view_.hud();
    bool ready = gun && gun->gunState == 0 && gun->AmmoIn > 0 && hud && hud->can_fire;
    if (ready && crosshair_on(target))
        if (engine::object* fire = view_.fire_button()) press(*fire);
}

// Drags the view toward `point` by this frame's share.
void autoplay::steer(const engine::vec3& point) {
    engine::camera* cam = engine::camera::main();
    game::MouseLook* look = view_.look();
    if (!cam || !look) return;
    engine::vec3 s = cam->world_to_screen_point(point);
    engine::vec2 size = cam->screen_size();
    engine::vec2 off{s.x - size.x / 2, s.y - size.y / 2};
    float deg_per_screen_px = cam->field_of_view / std::max(size.y, 1.0f);
    // The scope sways and the view sits a little off the look angles: a slow correction from
    // where the target actually shows takes the mean error away, as a player's eye would.
    game::Gun* gun = view_.active_gun();
    if (s.z > 0 && (!gun || gun->gunState == 0)) {  // not while the shot's kick settles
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
}

}  // namespace app
