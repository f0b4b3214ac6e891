/*
 * Runs a rifleman's attack as a loop driven from update(). A request to the distributor is
 * answered through next_pos_is(), which sends the agent off; arrive() ends the run and raises the
 * shooting flags. From then on the news from tracking moves him along: he fires on entering
 * shooting_state and asks for another place when crouch_state ends. is_running separates the
 * running half from the standing half, and mover_pos_number has to keep naming the held place so
 * that release_position() can free it.
 */
#include "enemies/enemy_attacking_1.hpp"

#include "enemies/enemy_fire.hpp"
#include "enemies/enemy_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

using namespace engine::literals;

// enemy_damage calls play_hit_2, stop_movement and release_position by these names, and
// play_hit_2() schedules make_hit_false by name, so a string changed here must change at its
// caller too.
const engine::message_table& enemy_attacking_1::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_attacking_1::request_for_next_attacking_pos>("request_for_next_attacking_pos"),
        engine::receive<&enemy_attacking_1::play_hit_2>("play_hit_2"),
        engine::receive<&enemy_attacking_1::make_hit_false>("make_hit_false"),
        engine::receive<&enemy_attacking_1::stop_movement>("stop_movement"),
        engine::receive<&enemy_attacking_1::release_position>(msg::release_position),
    };
    return table;
}

// Looks up only what is still unset, so it can be called again and keeps references assigned
// earlier. The animator is found first because animtor_obj is taken from it.
void enemy_attacking_1::bind() {
    if (!anim_controller) anim_controller = owner().get_in_children<engine::animator>();
    if (!animtor_obj)
        if (engine::animator* a = anim_controller.get()) animtor_obj = a->owner().self();
    if (!agent) agent = owner().get<engine::nav_agent>();
    if (!pos_distributor)
        if (engine::object* o = w().find_with_tag(tag::dest_wand)) pos_distributor = o->get<position_distributor>();
}

// Runs the first frame he is enabled, that is when his calm phase hands over.
void enemy_attacking_1::start() {
    // Has to come before the request, which needs pos_distributor.
    bind();
    request_for_next_attacking_pos();
    if (engine::object* p = w().find_with_tag(tag::Player)) player_transform = p->self();
    if (engine::object* c = w().find_with_tag(tag::MainCamera)) cam_transform = c->self();
    hud_ = enemy_fire::find_hud(w());
}

void enemy_attacking_1::set_bool(const char* p, bool v) {
    if (engine::animator* a = anim_controller.get()) a->set_bool(p, v);
}

void enemy_attacking_1::request_for_next_attacking_pos() {
    if (position_distributor* d = pos_distributor.get())
        d->get_random_attacking_pos_2(*this, mover_pos_number);
    else
        engine::log("enemy_attacking_1 on \"" + owner().name() + "\": no position_distributor on \"dest_wand\"");
}

void enemy_attacking_1::next_pos_is(const engine::handle& position, int index) {
    target_transform = position;
    mover_pos_number = index;
    engine::nav_agent* a = agent.get();
    engine::object* t = position.get();
    if (a && t) {
        // The agent may still be stopped by a hit or by stop_movement(), so it is resumed before
        // it gets the new destination.
        a->resume();
        a->set_destination(t->position());
        a->speed = w().rng().range(3.5f, 4.5f);
    }
    is_running = true;
    set_bool("running", true);
    if (engine::animator* g = anim_controller.get()) g->set_float("rand_running", 0);
}

void enemy_attacking_1::update() {
    // While this flag is up nothing advances: no arrival check, no state news and no shot.
    if (golden_effect_controller::is_golden_bullet) return;
    if (golden_bullet_start) {
        golden_bullet_start = false;
        if (engine::nav_agent* a = agent.get()) a->resume();
    }
    // is_running is tested first, so the counter moves only during a run.
    if (is_running && enemy_util::fifth_frame(counter)) arrive();
    switch (tracking.follow(anim_controller.get())) {
        case expected_state::news::entered: entered(tracking.current_state_name); break;
        case expected_state::news::ended: end_of_state(tracking.current_state_name); break;
        case expected_state::news::none: break;
    }
}

void enemy_attacking_1::arrive() {
    engine::object* t = target_transform.get();
    // Height is left out of the distance, so a marker slightly above or below his own origin still
    // counts as reached.
    if (!t || enemy_util::flat_distance(owner().position(), t->position()) > arrival_distance) return;
    if (engine::nav_agent* a = agent.get()) a->reset_path();
    is_running = false;
    max_shooting_allowed = w().rng().range(5, 15);
    for (const char* p : {"hide", "attack", "shoot"}) set_bool(p, true);
    tracking.expect("shooting_state");
    face_player();
}

void enemy_attacking_1::entered(const std::string& s) {
    if (s != "shooting_state") return;
    face_player();
    if (!golden_effect_controller::is_golden_bullet) fire();
}

void enemy_attacking_1::end_of_state(const std::string& s) {
    if (s == "shooting_state") {
        // Counts finished plays of the firing state. With a limit of 5, the first five ends expect
        // another shooting_state; the sixth resets the count and lowers the flags.
        if (++shoot_counter > max_shooting_allowed) {
            shoot_counter = 0;
            for (const char* p : {"shoot", "hide", "attack"}) set_bool(p, false);
            tracking.expect("crouch_state");
        } else {
            tracking.expect("shooting_state");
        }
    } else if (s == "crouch_state") {
        request_for_next_attacking_pos();
    } else if (s == "hit_state") {
        // play_hit_2() stopped the agent without resetting its path and left is_running true, so
        // resuming takes him on to the same place.
        if (engine::nav_agent* a = agent.get()) a->resume();
        set_bool("being_hit", false);
    }
}

void enemy_attacking_1::face_player() {
    engine::object* p = player_transform.get();
    if (!p) return;
    engine::vec3 at = p->position();
    engine::vec3 level_at{at.x, owner().position().y, at.z};  // he turns about the vertical only
    owner().look_at(level_at);
    // The animated body may be a separate object from the root; it is turned at its own height so
    // that it doesn't tilt.
    if (engine::object* body = animtor_obj.get(); body && body != &owner()) body->look_at({at.x, body->position().y, at.z});
}

void enemy_attacking_1::fire() {
    if (!enemy_fire::playing(hud_)) return;
    engine::object* cam = cam_transform.get();
    engine::object* player = player_transform.get();
    if (!cam || !player) return;
    engine::vec3 aim = enemy_fire::soldier_aim(w().rng(), cam->position(), player->position(), ++bullet_count);
    if (!enemy_fire::shoot(w(), bullet, bullet_fire_pos, aim, muzzle_flash))
        enemy_fire::report_missing(owner(), type_name, bullet_fire_pos, reported_missing_);
}

void enemy_attacking_1::play_hit_2() {
    bind();
    // Standing, he only flashes the flag: tracking is left alone, so the count of shots and the
    // expected state carry on undisturbed.
    if (!is_running) {
        set_bool("being_hit", true);
        invoke("make_hit_false"_n, hit_flash);
        return;
    }
    if (engine::nav_agent* a = agent.get()) a->stop();
    set_bool("being_hit", true);
    tracking.expect("hit_state");
}

void enemy_attacking_1::make_hit_false() { set_bool("being_hit", false); }

void enemy_attacking_1::stop_movement() {
    if (engine::nav_agent* a = agent.get()) {
        a->set_velocity({});
        a->stop();
    }
}

void enemy_attacking_1::release_position() {
    if (position_distributor* d = pos_distributor.get()) d->release_attacking_pos(mover_pos_number);
    // Both death and on_destroy() release; after the first call the second passes -1, not a place
    // that another soldier may hold by then.
    mover_pos_number = -1;
}

}  // namespace game
