#include "app/autoplay.hpp"

#include <cmath>
#include <limits>

#include "contracts/named_target.hpp"
#include "enemies/bird_movement_1.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/FPSController.hpp"
#include "rifle/Gun.hpp"
#include "rifle/MouseLook.hpp"
#include "rifle/rifle_physics.hpp"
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

// Where a player would aim at a soldier, best first: the chest, the hips, the head; a bird (or
// a head on its own) is aimed at whole.
std::vector<engine::vec3> aim_points(const engine::object& soldier) {
    if (soldier.get<game::bird_movement_1>()) return {soldier.position()};
    if (soldier.compare_tag(game::tag::explosion_barrel)) return {soldier.position() + engine::vec3{0, 0.6f, 0}};
    if (soldier.compare_tag(game::tag::head)) return {soldier.position()};
    engine::vec3 feet = soldier.position();
    return {feet + engine::vec3{0, 1.3f, 0}, feet + engine::vec3{0, 0.9f, 0}, feet + engine::vec3{0, 1.65f, 0}};
}

// What still shows of a soldier half behind cover: his flanks beside a pillar, as seen from the
// eye, and his legs under a low roof or between crates.
std::vector<engine::vec3> glimpse_points(const engine::object& soldier, const engine::vec3& eye) {
    if (soldier.get<game::bird_movement_1>() || soldier.compare_tag(game::tag::explosion_barrel)) return {};
    constexpr float flank = 0.2f;  // metres from his middle, inside the body's 0.28 m
    engine::vec3 feet = soldier.position();
    engine::vec3 to_him = feet - eye;
    engine::vec3 side = engine::normalize(engine::vec3{to_him.z, 0, -to_him.x}) * flank;
    engine::vec3 chest = feet + engine::vec3{0, 1.3f, 0}, legs = feet + engine::vec3{0, 0.45f, 0};
    return {chest + side, chest - side, legs, legs + side, legs - side};
}

// Where the main camera looks from.
engine::vec3 eye() {
    engine::camera* cam = engine::camera::main();
    return cam ? cam->owner().position() : engine::vec3{};
}

// The target itself or a part of it (a barrel stands inside its environment).
bool part_of(engine::object* hit, const engine::object& target) {
    for (engine::object* o = hit; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

// The distance from `at` to the nearest of `objects`.
float nearest_of(const std::vector<engine::handle>& objects, const engine::vec3& at) {
    float best = std::numeric_limits<float>::max();
    for (const engine::handle& h : objects)
        if (const engine::object* o = h.get()) best = std::min(best, engine::distance(o->position(), at));
    return best;
}

// What the rifle's shot along `r` would hit first: the very ray the rifle casts.
engine::object* first_hit(engine::world& w, const engine::ray& r) {
    game::rifle_physics::shot_hit hit;
    if (!game::rifle_physics::cast_shot(w, r, game::Gun::shot_range, game::Gun::ignored_layer, hit)) return nullptr;
    return hit.object.get();
}

}  // namespace

bool autoplay::release_pending_button() {
    if (!button_down_) return false;
    if (auto* in = world_.service<engine::input>()) in->inject_touch_up(finger::button_finger, pressed_at_);
    button_down_ = false;
    return true;
}

// The shot leaves as the fire button is let go: it is let go only while the rifle's ray still
// meets the target, and the press is called off when he has ducked or walked behind cover
// meanwhile. The view holds still for that frame, so the ray checked is the ray cast.
void autoplay::finish_fire() {
    fire_down_ = false;
    button_down_ = false;
    auto* in = world_.service<engine::input>();
    if (!in) return;
    engine::object* target = target_.get();
    if (target && crosshair_on(*target)) in->inject_touch_up(finger::button_finger, pressed_at_);
    else in->inject_touch_cancel(finger::button_finger);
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
    if (fire_down_) return finish_fire();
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
    game::Gun* gun = active_gun();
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
bool autoplay::sees(engine::object& target, engine::vec3& point) const { return sees_point(target, false, point); }

// A point of the soldier, even one that only shows beside his cover, that the shot reaches.
bool autoplay::glimpses(engine::object& target, engine::vec3& point) const { return sees_point(target, true, point); }

bool autoplay::sees_point(engine::object& target, bool glimpsed_too, engine::vec3& point) const {
    engine::camera* cam = engine::camera::main();
    if (!cam) return false;
    std::vector<engine::vec3> points = aim_points(target);
    const int aimed = static_cast<int>(points.size());
    for (const engine::vec3& p : glimpse_points(target, cam->owner().position())) points.push_back(p);
    int best = clear_point(target, points);
    if (best < 0 || (!glimpsed_too && best >= aimed)) return false;
    point = points[static_cast<std::size_t>(best)];
    return true;
}

// The look goes round his points from the best: a point the shot reaches is kept until a look
// finds it blocked, and the looks start again from his best point after each that finds one,
// so a chest in the open is checked every frame and a head over cover every few. A soldier not
// asked about last frame is looked at where he last showed.
int autoplay::clear_point(engine::object& target, const std::vector<engine::vec3>& points) const {
    const std::uint64_t frame = world_.time().frame_count();
    const engine::handle who = target.self();
    if (sights_.size() > 256) std::erase_if(sights_, [&](const auto& e) { return e.second.frame + 1 < frame; });
    sight& s = sights_[(std::uint64_t{who.index()} << 32) | who.generation()];
    if (s.frame == frame) return s.clear;
    const int n = static_cast<int>(points.size());
    if (s.frame + 1 != frame) s.probe = std::max(s.clear, 0), s.clear = -1;
    s.frame = frame;
    if (s.probe >= n) s.probe = 0;
    if (s.clear >= n) s.clear = -1;
    if (n == 0) return -1;
    engine::vec3 from = eye();
    if (part_of(first_hit(world_, {from, engine::normalize(points[static_cast<std::size_t>(s.probe)] - from)}), target)) {
        s.clear = s.probe;
        s.probe = 0;
    } else {
        if (s.probe == s.clear) s.clear = -1;
        s.probe = (s.probe + 1) % n;
    }
    return s.clear;
}

// The soldier in plain sight the view is turned to least; a diving bird or a barrel among a
// group comes first.
engine::object* autoplay::pick_target() {
    engine::object* kept = target_.get();
    bool kept_alive = kept && kept->compare_tag(game::tag::enemy_soldier) && kept->active_in_hierarchy();
    if (kept_alive && diving_bird(*kept)) return kept;
    if (engine::object* bird = nearest_diving_bird()) return take_target(*bird);
    if (engine::object* officer = contract_target(); officer && officer != kept) return take_target(*officer);
    if (kept_alive && kept == contract_target()) return follow_or_switch(*kept);
    if (kept && kept->compare_tag(game::tag::explosion_barrel) && kept->active_in_hierarchy()) return kept;
    if (engine::object* barrel = barrel_worth_a_shot()) return take_target(*barrel);
    if (kept_alive) return follow_or_switch(*kept);
    return settle_on(nearest_in_sight());
}

// A contract's named target, alive, once he shows himself or runs: he is the contract, and a
// running one gets away unless he is shot first.
engine::object* autoplay::contract_target() const {
    for (auto h : world_.find_all_with_tag(game::tag::enemy_soldier)) {
        engine::object* o = h.get();
        const auto* t = o ? o->get<game::named_target>() : nullptr;
        if (!t || t->is_dead()) continue;
        engine::vec3 p;
        if (t->fleeing || glimpses(*o, p)) return o;
    }
    return nullptr;
}

// A soldier is followed while any of him shows, and where he shows is where the aim goes (his
// head above low cover, a flank beside a pillar). One who stays hidden is passed over for another in sight, or kept when
// none is.
engine::object* autoplay::follow_or_switch(engine::object& kept) {
    constexpr int hidden_patience = 90;  // frames
    engine::vec3 p;
    if (glimpses(kept, p)) {
        hidden_frames_ = 0;
        target_offset_ = p - kept.position();
        return &kept;
    }
    if (++hidden_frames_ < hidden_patience || kept.get<game::bird_movement_1>()) return &kept;
    hidden_frames_ = hidden_patience / 2;  // look about again now and then, not every frame
    sighting other = nearest_in_sight();
    if (!other.who || other.who == &kept || other.rank == 0) return &kept;
    hidden_frames_ = 0;
    return settle_on(other);
}

// The soldier in plain sight nearest the middle of the view; one behind cover only when no
// other is seen.
autoplay::sighting autoplay::nearest_in_sight() const {
    sighting best;
    engine::camera* cam = engine::camera::main();
    if (!cam) return best;
    engine::vec3 eye = cam->owner().position();
    float best_d = std::numeric_limits<float>::max();
    const auto convoy = world_.find_all_with_tag(game::tag::convoy);
    for (auto h : world_.find_all_with_tag(game::tag::enemy_soldier))
        if (engine::object* o = h.get()) {
            engine::vec3 p = aim_points(*o).front();
            // A soldier in sight first, then a bird in sight (a hard shot while it wheels about).
            int rank = sees(*o, p) ? (o->get<game::bird_movement_1>() ? 1 : 2) : 0;
            // The swing is the slowest part of a shot: the least turn wins; with a convoy to
            // cover, the soldier nearest it, who fires at it first.
            float d = convoy.empty() ? std::acos(std::clamp(engine::dot(engine::normalize(p - eye), cam->owner().forward()), -1.0f, 1.0f))
                                     : nearest_of(convoy, o->position());
            if (!best.who || rank > best.rank || (rank == best.rank && d < best_d)) best = {o, p, rank}, best_d = d;
        }
    return best;
}

engine::object* autoplay::settle_on(const sighting& s) {
    target_ = s.who ? s.who->self() : engine::handle{};
    target_offset_ = s.who ? s.point - s.who->position() : engine::vec3{};
    if (s.who) last_seen_at_ = s.who->position();
    hidden_frames_ = 0;
    return s.who;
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
    std::vector<engine::vec3> feet;  // of the soldiers on foot, found at the first barrel
    for (auto h : world_.find_all_with_tag(game::tag::explosion_barrel)) {
        engine::object* barrel = h.get();
        const auto* blast = barrel ? barrel->get<game::on_barrel_explode>() : nullptr;
        if (!blast || blast->exploded()) continue;
        if (feet.empty())
            for (auto s : soldiers)
                if (const engine::object* o = s.get(); o && !o->get<game::bird_movement_1>()) feet.push_back(o->position());
        int near = 0;
        const engine::vec3 at = barrel->position();
        for (const engine::vec3& f : feet)
            if (engine::distance(f, at) < blast->min_explode_distance) ++near;
        engine::vec3 p;
        if (near >= worth && sees(*barrel, p)) return barrel;
    }
    return nullptr;
}

engine::object* autoplay::take_target(engine::object& target) {
    return settle_on({&target, aim_points(target).front(), 2});
}

// The rifle in hand does not change while the player acts, only in the frame after.
game::Gun* autoplay::active_gun() const {
    const std::uint64_t frame = world_.time().frame_count();
    if (gun_frame_ != frame) gun_ = view_.active_gun(), gun_frame_ = frame;
    return gun_;
}

// Whether the shot the fire button would make now meets the target.
bool autoplay::crosshair_on(const engine::object& target) const {
    game::Gun* gun = active_gun();
    game::rifle_physics::shot_hit hit;
    return gun && gun->shot_hit_now(hit) && part_of(hit.object.get(), target);
}

bool autoplay::aim_at(engine::object& target) {
    if (target_.get() != &target) {
        engine::vec3 point = aim_points(target).front();
        sees(target, point);
        settle_on({&target, point, 2});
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
    engine::vec3 point = now + target_offset_ + step * lead_frames;
    // With marksman ballistics the crosshair goes high and into the wind by what the bullet
    // falls and drifts on its way there.
    if (const game::Gun* gun = active_gun(); gun && gun->ballistics_on) {
        engine::vec3 from = eye();
        point -= gun->shot_offset(engine::distance(from, point), engine::normalize(point - from));
    }
    return point;
}

void autoplay::aim_and_fire(engine::object& target) {
    engine::vec3 point = aim_point(target);
    steer(point);
    // Fire when the crosshair is on him, as a player sees it through the scope.
    game::Gun* gun = active_gun();
    game::InGameGUI* hud = view_.hud();
    bool ready = gun && gun->gunState == 0 && gun->AmmoIn > 0 && hud && hud->can_fire;
    // A marksman steadies the scope before he squeezes: the breath is held as the crosshair
    // comes onto the man, and the shot follows while it holds.
    if (ready && hold_breath(target)) return;
    if (ready && crosshair_on(target))
        if (engine::object* fire = view_.fire_button()) {
            press(*fire);
            fire_down_ = button_down_;
        }
}

// Presses HOLD BREATH when the breath is steady and the target shows near the crosshair.
bool autoplay::hold_breath(const engine::object& target) {
    constexpr float near_share = 0.25f;  // of the screen's height from its middle
    game::FPSController* view = view_controller();
    engine::camera* cam = engine::camera::main();
    if (!view || !cam || view->breath.phase(world_.time().time()) != game::scope_sway::breath_phase::steady) return false;
    engine::vec3 s = cam->world_to_screen_point(target.position() + target_offset_);
    engine::vec2 size = cam->screen_size();
    if (s.z <= 0 || std::hypot(s.x - size.x / 2, s.y - size.y / 2) > near_share * size.y) return false;
    engine::object* button = view_.button_named(hold_breath_button);
    if (!button) return false;
    press(*button);
    return true;
}

// The player's view controller, looked for again only when the one found last is gone.
game::FPSController* autoplay::view_controller() {
    engine::object* o = view_controller_.get();
    if (auto* c = o && o->active_in_hierarchy() ? o->get<game::FPSController>() : nullptr) return c;
    auto* c = world_.find_of_type<game::FPSController>();
    view_controller_ = c ? c->owner().self() : engine::handle{};
    return c;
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
    // The scope sways and the view drifts off the look angles: a slow correction from where the
    // target actually shows takes the error away, as a player's eye would. The drift belongs to
    // the view, not to the target, so the correction is kept from one target to the next; the
    // bound keeps a target the view cannot turn to from winding it up without end.
    game::Gun* gun = active_gun();
    constexpr float most_correction = 60.0f;  // degrees
    if (s.z > 0 && (!gun || gun->gunState == 0)) {  // not while the shot's kick settles
        correction_.x = std::clamp(correction_.x + 0.04f * off.x * deg_per_screen_px, -most_correction, most_correction);
        correction_.y = std::clamp(correction_.y + 0.04f * off.y * deg_per_screen_px, -most_correction, most_correction);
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
