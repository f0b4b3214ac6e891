/*
 * Takes the effect camera through two phases after the hit, a timed turn about a fixed point and
 * then a flight to the player. start_backing() fills orbit_left, and update() runs orbit() until
 * that is used up. orbit() then sets start_going_back, so fly_home() takes over from the next
 * update. Both fly_home() and skip() end in finish(), which clears the class-wide kill-cam flag
 * and destroys the camera object.
 */
#include "rifle/goBack_to_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

using engine::object;

void goBack_to_player::start() { find_player(); }

void goBack_to_player::find_player() {
    if (object* player = w().find_with_tag(tag::Player)) player_trans = player->self();
}

// The bullet has struck where it is now: the turn about that point begins, in slow motion.
void goBack_to_player::start_backing(engine::handle bullet) {
    target_obj = bullet;
    object* b = bullet.get();
    orbit_centre = b ? b->position() : owner().position();
    // Height is dropped from the direction so that the turn starts at the set radius however
    // steeply the camera came in. A camera at the hit or straight above it has no level direction
    // left, and normalising that would divide by zero, so the x axis is used.
    engine::vec3 out = owner().position() - orbit_centre;
    out.y = 0;
    out = engine::length(out) > 1e-3f ? engine::normalize(out) : engine::vec3{1, 0, 0};
    owner().set_position(orbit_centre + out * orbit_radius + engine::vec3{0, orbit_rise, 0});
    owner().look_at(orbit_centre);
    orbit_left = orbit_seconds;
    w().time().set_time_scale(orbit_time_scale);
}

void goBack_to_player::update() {
    if (orbit_left > 0) return orbit();
    if (start_going_back) fly_home();
}

void goBack_to_player::orbit() {
    if (!(w().time().time_scale() > 0)) return;  // paused: the turn waits too
    // Real time keeps the turn at 1.2 seconds and about 60 degrees; in game time, at a scale of
    // 0.25, it would last 4.8 seconds.
    float dt = w().time().unscaled_delta_time();
    engine::quat turn = engine::angle_axis(orbit_speed * dt, engine::vec3::up());
    owner().set_position(orbit_centre + turn * (owner().position() - orbit_centre));
    owner().look_at(orbit_centre);
    orbit_left -= dt;
    if (orbit_left > 0) return;
    orbit_left = 0;
    w().time().set_time_scale(1);
    start_going_back = true;
}

void goBack_to_player::fly_home() {
    object* player = player_trans.get();
    if (!player) {
        // Nowhere to fly back to: the kill-cam ends here rather than never.
        engine::log("Player not found");
        finish();
        return;
    }
    if (object* bullet = target_obj.get()) owner().look_at(bullet->position());
    engine::vec3 home = player->position();
    owner().set_position(engine::move_towards(owner().position(), home, speed * w().time().delta_time()));
    float left = engine::distance(owner().position(), home);
    if (left < home_distance || left == 0) finish();
}

void goBack_to_player::skip() {
    // There is nothing to skip before start_backing() has run or after finish() has.
    if (!start_going_back && !(orbit_left > 0)) return;
    if (!player_trans) find_player();  // skipped before its first frame
    if (object* player = player_trans.get()) owner().set_position(player->position());
    // Past the turn, orbit() has already put the time scale back.
    if (orbit_left > 0) w().time().set_time_scale(1);
    orbit_left = 0;
    finish();
}

void goBack_to_player::finish() {
    start_going_back = false;
    if (object* panel = zoom_panel.get(); panel && Gun::Zooming) panel->set_active(true);
    golden_effect_controller::is_golden_bullet = false;
    w().destroy(owner());
}

const engine::message_table& goBack_to_player::message_table_of() {
    static const engine::message_table t{
        engine::receive<&goBack_to_player::start_backing>(msg::start_backing),
    };
    return t;
}

}  // namespace game
