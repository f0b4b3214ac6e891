/*
 * Turns an armed weapon into timed shots. Each frame of play first turns the object toward
 * player_pos, then either runs the range check or, once can_fire is set, tries a shot; nothing
 * here clears can_fire, so arming lasts. A weapon with rockets also alternates between two modes,
 * and the drawn mode decides both the projectile and the interval in fire_rate.
 */
#include "enemies/enemy_weapon_controller.hpp"

#include "enemies/enemy_fire.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {


const engine::message_table& enemy_weapon_controller::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_weapon_controller::start_firing>(msg::start_firing),
    };
    return table;
}

void enemy_weapon_controller::start() {
    if (engine::object* p = w().find_with_tag(tag::Player)) {
        player = p->self();
        player_pos = p->position();
    }
    if (has_rocket) {
        // Saved before set_mode runs, because set_mode overwrites fire_rate with one of the two
        // intervals.
        simple_fire_rate = fire_rate;
        rocket_fire_rate = 3;
        set_mode(w().rng().range(0, 2) == 1);
    }
    gui_script = enemy_fire::find_hud(w());
}

void enemy_weapon_controller::update() {
    if (!enemy_fire::playing(gui_script)) return;
    owner().look_at(player_pos);
    if (can_fire) {
        if (!(holds_for_kill_cam && golden_effect_controller::is_golden_bullet)) shoot();
    } else {
        check_range();
    }
}

void enemy_weapon_controller::check_range() {
    if (++counter < frames_per_check) return;
    counter = 0;
    const engine::object* p = player.get();
    if (p && engine::distance(p->position(), owner().root().position()) < min_distance) can_fire = true;
}

void enemy_weapon_controller::shoot() {
    float now = w().time().time();
    // next_fire_time holds the time of the last try, not the next: with fire_rate 0.04 and a shot
    // at 10.00, the next comes on the first frame later than 10.04.
    if (!(now > next_fire_time + fire_rate)) return;
    next_fire_time = now;
    if (!has_rocket) {
        fire(bullet);
        return;
    }
    if (fire_rocket_on) {
        fire(rocket, true);
        ++number_of_fire;
        // Called after the shot, so a newly drawn interval counts from this one: a bullet may
        // follow a rocket after simple_fire_rate.
        can_fire_change(rockets_per_mode);
        return;
    }
    fire(bullet);
    ++number_of_fire;
    can_fire_change(bullets_per_mode);
    // The count is not reset here, so the camera is told once, at the first bullet.
    if (++bullet_counter == 1)
        w().send_to_tagged(tag::MainCamera, msg::play_under_heavy_fire, {}, true);
}

void enemy_weapon_controller::can_fire_change(int limit) {
    if (number_of_fire < limit) return;
    number_of_fire = 0;
    set_mode(w().rng().range(0, 2) == 1);
}

void enemy_weapon_controller::set_mode(bool rockets) {
    fire_rocket_on = rockets;
    fire_rate = rockets ? rocket_fire_rate : simple_fire_rate;
}

void enemy_weapon_controller::fire(const engine::handle& projectile, bool face_aim) {
    engine::random& rng = w().rng();
    // Offsets are whole units from 0 to 3, as the upper bound is exclusive.
    float a = static_cast<float>(rng.range(0, 4));
    float b = static_cast<float>(rng.range(0, 4));
    engine::vec3 aim = player_pos + engine::vec3{a, b, 0};
    engine::object* shot = enemy_fire::shoot(w(), projectile, bullet_pos, aim, muzzle_flash);
    if (!shot) enemy_fire::report_missing(owner(), type_name, bullet_pos, reported_missing_);
    else if (face_aim) shot->look_at(aim);
}

}  // namespace game
