/*
 * Remembers who has hit the player or fired from off the screen, and draws an arc or an edge
 * marker for each. The static entry points find the display in the world and hand over to note,
 * which adds or refreshes an entry; update counts entries down and drops the spent ones, and
 * on_gui draws those left. Positions are looked up again at every draw, so marks follow a moving
 * shooter. Screen geometry is kept with y up until square_at flips it for drawing.
 */
#include "mission/incoming_fire_display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/gui.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

namespace {

const engine::color arc_red{0.95f, 0.08f, 0.05f, 0.9f};
const engine::color marker_red{1.0f, 0.3f, 0.15f, 0.95f};
constexpr float dot_size = 30;     // reference pixels of a 720-high screen
constexpr float marker_size = 44;
constexpr float edge_margin = 46;  // the arcs' ring and the markers, in from the screen's edges

// The direction of `v` on the ground plane. A vector that is almost vertical gives zero instead of
// a division by a tiny length, and bearing tests for that.
engine::vec3 flat(engine::vec3 v) {
    v.y = 0;
    return engine::length(v) > 1e-5f ? engine::normalize(v) : engine::vec3{};
}

// Screen pixels with y up to the draw list's (y down), as a square of `size` about the point.
engine::screen_rect square_at(engine::vec2 p, engine::vec2 screen, float size) {
    // The result is the top left corner and the size. On a 720-high screen, a point at (100, 700)
    // with size 30 gives x 85 and y 5.
    return {p.x - size / 2, screen.y - p.y - size / 2, size, size};
}

}  // namespace

float incoming_fire_display::bearing(const engine::camera& cam, const engine::vec3& target) {
    engine::vec3 ahead = flat(cam.owner().forward());
    engine::vec3 to = flat(target - cam.owner().position());
    // No direction exists for a target straight above or below, or a camera looking straight up or
    // down; 0 puts the arc at the top.
    if (engine::length(to) == 0 || engine::length(ahead) == 0) return 0;
    // `ahead` turned a quarter to the right about the vertical: (0, 0, 1) becomes (1, 0, 0). A
    // target on that side thus gives atan2(1, 0), or 90 degrees.
    engine::vec3 right{ahead.z, 0, -ahead.x};
    return std::atan2(engine::dot(to, right), engine::dot(to, ahead)) * engine::rad_to_deg;
}

bool incoming_fire_display::on_screen(const engine::camera& cam, const engine::vec3& target) {
    engine::vec3 s = cam.world_to_screen_point(target);
    engine::vec2 size = cam.screen_size();
    // The depth test is needed because a point behind the eye can still project inside the edges.
    return s.z > 0 && s.x >= 0 && s.x <= size.x && s.y >= 0 && s.y <= size.y;
}

engine::vec2 incoming_fire_display::edge_point(const engine::camera& cam, const engine::vec3& target, float margin) {
    engine::vec3 s = cam.world_to_screen_point(target);
    engine::vec2 size = cam.screen_size();
    engine::vec2 mid{size.x / 2, size.y / 2};
    engine::vec2 d{s.x - mid.x, s.y - mid.y};
    if (s.z <= 0) d = engine::vec2{-d.x, -d.y};  // behind: the projection is mirrored through the eye
    if (std::fabs(d.x) < 1e-3f && std::fabs(d.y) < 1e-3f) d = {0, -1};  // right behind: at the bottom
    // The floor of 1 keeps the box from collapsing or inverting when the margin exceeds half the
    // screen.
    float half_w = std::max(mid.x - margin, 1.0f), half_h = std::max(mid.y - margin, 1.0f);
    // The smaller factor belongs to the edge the line meets first. On 1280 by 720 with margin 46
    // the half sizes are 594 and 314; d = (1188, 314) gives factors 0.5 and 1, so the point lands
    // at (1234, 517).
    float k = std::min(half_w / std::max(std::fabs(d.x), 1e-6f), half_h / std::max(std::fabs(d.y), 1e-6f));
    return {mid.x + d.x * k, mid.y + d.y * k};
}

void incoming_fire_display::hit_from(engine::world& w, const engine::handle& shooter, const engine::vec3& muzzle) {
    if (auto* d = w.find_of_type<incoming_fire_display>()) d->note(d->arcs_, shooter, muzzle, arc_seconds);
}

void incoming_fire_display::fired_from(engine::world& w, const engine::handle& shooter, const engine::vec3& muzzle) {
    auto* d = w.find_of_type<incoming_fire_display>();
    const engine::camera* cam = engine::camera::main();
    if (!d || !cam) return;
    engine::object* who = shooter.get();
    if (!on_screen(*cam, who ? who->position() : muzzle)) d->note(d->markers_, shooter, muzzle, marker_seconds);
}

// One entry a shooter: a new shot or hit refreshes his; a shooter who is gone keeps his own.
void incoming_fire_display::note(std::vector<threat>& list, const engine::handle& shooter, const engine::vec3& from,
                                 float seconds) {
    // An empty handle never matches, so each shot without a live shooter gets an entry of its own.
    auto same = [&](const threat& t) { return shooter.get() && t.shooter == shooter; };
    auto it = std::find_if(list.begin(), list.end(), same);
    if (it == list.end()) it = list.insert(list.end(), threat{shooter, from, 0});
    it->from = from;
    it->left = seconds;
}

engine::vec3 incoming_fire_display::aim_of(const threat& t) {
    const engine::object* who = t.shooter.get();
    // A live shooter is aimed at 1.2 above his position; the stored muzzle point is used as it is.
    return who ? who->position() + engine::vec3{0, 1.2f, 0} : t.from;
}

void incoming_fire_display::update() {
    float dt = w().time().delta_time();
    for (std::vector<threat>* list : {&arcs_, &markers_}) {
        for (threat& t : *list) t.left -= dt;
        std::erase_if(*list, [](const threat& t) { return t.left <= 0; });
    }
}

bool incoming_fire_display::showing() const {
    if (golden_effect_controller::is_golden_bullet) return false;
    const engine::object* hud = w().find_with_tag(tag::ingamegui);
    const auto* gui = hud ? hud->get<InGameGUI>() : nullptr;
    // A scene without the HUD counts as playing.
    return !gui || gui->Mode == InGameGUI::mode_playing;
}

void incoming_fire_display::on_gui() {
    if (arcs_.empty() && markers_.empty()) return;
    const engine::camera* cam = engine::camera::main();
    if (!cam || !showing()) return;
    engine::vec2 screen = cam->screen_size();
    float scale = screen.y / 720.0f;
    for (const threat& t : arcs_) draw_arc(*cam, t, screen, scale);
    for (const threat& t : markers_)
        if (!on_screen(*cam, aim_of(t))) draw_marker(*cam, t, screen, scale);
}

// Dots along an ellipse just inside the screen's edges, centred on the shooter's bearing.
void incoming_fire_display::draw_arc(const engine::camera& cam, const threat& t, engine::vec2 screen, float scale) const {
    float centre = bearing(cam, aim_of(t));
    float rx = screen.x / 2 - edge_margin * scale, ry = screen.y / 2 - edge_margin * scale;
    engine::color c = arc_red;
    c.a *= std::clamp(t.left / arc_seconds, 0.0f, 1.0f);
    for (int i = 0; i < arc_dots; ++i) {
        // Dividing by arc_dots - 1 puts a dot on both ends: nine dots, 3.5 degrees apart. For a
        // bearing of 90 they run from 76 to 104, with i = 4 in the centre.
        float a = (centre - arc_half_width + 2 * arc_half_width * static_cast<float>(i) / (arc_dots - 1)) * engine::deg_to_rad;
        // Sine goes with x and cosine with y because the angle starts at the top and grows to the
        // right.
        engine::vec2 p{screen.x / 2 + rx * std::sin(a), screen.y / 2 + ry * std::cos(a)};
        engine::gui::draw_texture(square_at(p, screen, dot_size * scale), dot_texture, c);
    }
}

void incoming_fire_display::draw_marker(const engine::camera& cam, const threat& t, engine::vec2 screen, float scale) const {
    engine::vec2 p = edge_point(cam, aim_of(t), edge_margin * scale);
    engine::color c = marker_red;
    c.a *= std::clamp(t.left / 0.5f, 0.0f, 1.0f);  // out over its last half second
    engine::gui::draw_texture(square_at(p, screen, marker_size * scale), marker_texture, c);
}

}  // namespace game
