/*
 * Places the scope's range ticks and writes its crosswind label from the main camera's view and
 * the active rifle's wind. start() finds the player's gun holder and shows or hides the marks by
 * the setting, and update() recomputes them each frame. mark_at() and arrow_for() both measure
 * sideways along right_of(), so the ticks and the arrow agree on which side is right.
 */
#include "rifle/scope_holdover.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "mission/vocabulary.hpp"
#include "engine/store/store_service.hpp"
#include "menus/language_changer.hpp"
#include "mission/ballistics_setting.hpp"
#include "rifle/GunHanddle.hpp"
#include "rifle/ballistics.hpp"

namespace game {

namespace {
constexpr float half_height = 360;  // canvas units from the middle to the top
constexpr float calm = 0.5f;        // metres a second of crosswind shown as none
constexpr float moved = 0.5f;       // canvas units a mark must move before it is laid out again

// The level direction to the right of the view, whatever its pitch: looking along +z gives +x. A
// view straight up or down has no heading, so +z is assumed.
engine::vec3 right_of(const engine::vec3& forward) {
    engine::vec3 flat{forward.x, 0, forward.z};
    flat = engine::length(flat) > 1e-5f ? engine::normalize(flat) : engine::vec3{0, 0, 1};
    return {flat.z, 0, -flat.x};
}
}  // namespace

// Projects the bullet's offset as the camera would: offset over range is a slope, and `units`
// turns slopes into canvas units. At 90 degrees `units` is 360, so a fall of 1 metre at 100 metres
// sits 3.6 below the middle; a narrower view moves it further out. `range` must not be zero.
engine::vec2 scope_holdover::mark_at(float range, float fov, const engine::vec3& forward, const engine::vec3& wind) {
    engine::vec3 off = ballistics::offset(range, forward, wind);
    float units = half_height / std::tan(fov * 0.5f * engine::deg_to_rad);
    float across = engine::dot(off, right_of(forward));
    return {units * across / range, units * off.y / range};
}

// A wind of 3.6 to the right reads as 4 m/s. The weakest wind shown, 0.5, rounds up to 1, so the
// label never says 0.
std::string scope_holdover::arrow_for(const engine::vec3& forward, const engine::vec3& wind) {
    float across = engine::dot(wind, right_of(forward));
    if (std::fabs(across) < calm) return {};
    std::string speed = std::to_string(static_cast<int>(std::lround(std::fabs(across)))) + " m/s";
    std::string caption = language_changer::in_language("WIND");
    return across > 0 ? caption + " " + speed + " >>" : "<< " + caption + " " + speed;
}

// Asked anew each frame, so a change of rifle is followed; null without a holder or a current gun.
const Gun* scope_holdover::gun() const {
    const GunHanddle* holder = holder_.get();
    return holder ? holder->CurrentGun.get() : nullptr;
}

void scope_holdover::start() {
    if (engine::object* player = w().find_with_tag(tag::Player)) holder_ = player->get<GunHanddle>();
    // The setting is read only here, so a later change does not show or hide these marks.
    bool on = ballistics_setting::on(engine::store_of(w()));
    for (const engine::handle& m : marks)
        if (engine::object* o = m.get()) o->set_active(on);
    if (engine::text* t = wind_arrow.get()) t->owner().set_active(on);
}

void scope_holdover::update() {
    const Gun* gun = this->gun();
    const engine::camera* cam = engine::camera::main();
    if (!gun || !gun->ballistics_on || !cam) return;
    engine::vec3 forward = cam->owner().forward();
    for (std::size_t i = 0; i < marks.size() && i < std::size(ballistics::holdover_ranges); ++i) {
        auto* r = marks[i].get() ? marks[i].get()->get<engine::rect_transform>() : nullptr;
        if (!r) continue;
        engine::vec2 at = mark_at(ballistics::holdover_ranges[i], cam->field_of_view, forward, gun->wind);
        // The comparison is with the position last laid out, not last frame's, so a slow drift
        // still adds up until the mark moves.
        if (std::fabs(at.x - r->anchored_position.x) > moved || std::fabs(at.y - r->anchored_position.y) > moved)
            r->anchored_position = at;
    }
    if (engine::text* t = wind_arrow.get()) {
        std::string now = arrow_for(forward, gun->wind);
        if (t->get() != now) t->set(now);
    }
}

}  // namespace game
