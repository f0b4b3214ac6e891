/*
 * Moves a rifleman from one reserved wandering place to the next and ends his calm at a hit or an
 * alarm. A request to the distributor is answered through next_pos_is, which reserves the place
 * and starts the walk; update notices the arrival and names the idle state to expect. When an
 * expected state ends, end_of_state picks what follows: a new walk, a startle, or hand_over, which
 * enables the attack behaviour and switches this one off.
 */
#include "enemies/enemy_movement2.hpp"

#include "enemies/enemy_attacking_1.hpp"
#include "enemies/enemy_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& enemy_movement2::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_movement2::request_for_next_pos>("request_for_next_pos"),
        engine::receive<&enemy_movement2::start_action>("start_action"),
        engine::receive<&enemy_movement2::hit_play_2>("hit_play_2"),
        engine::receive<&enemy_movement2::stop_movement>("stop_movement"),
        engine::receive<&enemy_movement2::release_position>(msg::release_position),
    };
    return table;
}

// Soldiers are alarmed or hit in the frame they are made, so each entry binds what is unbound.
void enemy_movement2::bind() {
    if (!anim_controller) anim_controller = owner().get_in_children<engine::animator>();
    if (!agent) agent = owner().get<engine::nav_agent>();
    if (!normal_pos_distributor)
        if (engine::object* o = w().find_with_tag(tag::dest_wand)) normal_pos_distributor = o->get<position_distributor>();
}

void enemy_movement2::start() {
    bind();
    // The random wait spreads out the first requests of soldiers made together.
    invoke("request_for_next_pos"_n, w().rng().range(0.01f, 0.3f));
}

void enemy_movement2::set_float(const char* p, float v) {
    if (engine::animator* a = anim_controller.get()) a->set_float(p, v);
}
void enemy_movement2::set_bool(const char* p, bool v) {
    if (engine::animator* a = anim_controller.get()) a->set_bool(p, v);
}
// Without a graph this reads 0.2, which is not below idle_below, so the idle branches of
// hit_play_2 and start_action are passed over.
float enemy_movement2::mover_speed() const {
    const engine::animator* a = anim_controller.get();
    return a ? a->get_float("mover_speed") : walk_speed;
}

void enemy_movement2::request_for_next_pos() {
    bind();
    if (position_distributor* d = normal_pos_distributor.get())
        d->get_random_pos_2(*this, mover_pos_number);
    else
        engine::log("enemy_movement2 on \"" + owner().name() + "\": no position_distributor on \"dest_wand\"");
}

void enemy_movement2::next_pos_is(const engine::handle& position, int index) {
    position_distributor* d = normal_pos_distributor.get();
    if (!d) return;
    // A place already reserved is turned down and another asked for, with -1 instead of the number
    // held. A number is stored in mover_pos_number only after it is reserved here, as
    // release_position frees whatever number stands there.
    if (d->pos_free_lock_wand.is_reserved(index)) {
        d->get_random_pos_2(*this, -1);
        return;
    }
    d->pos_free_lock_wand.reserve(index);
    target_transform = position;
    mover_pos_number = index;
    engine::nav_agent* a = agent.get();
    engine::object* t = position.get();
    if (a && t) {
        a->resume();
        a->set_destination(t->position());
        a->speed = w().rng().range(1.1f, 1.9f);
    }
    set_float("mover_speed", walk_speed);
    is_normal_moving = true;
}

void enemy_movement2::update() {
    // While this flag is on nothing below advances, not even the state tracking. The first update
    // after it resumes the agent that stop_movement stopped.
    if (golden_effect_controller::is_golden_bullet) return;
    if (golden_bullet_start) {
        golden_bullet_start = false;
        if (engine::nav_agent* a = agent.get()) a->resume();
    }
    if (is_normal_moving && enemy_util::fifth_frame(counter)) {
        engine::object* t = target_transform.get();
        if (t && enemy_util::flat_distance(owner().position(), t->position()) <= arrival_distance) {
            if (engine::nav_agent* a = agent.get()) a->reset_path();
            is_normal_moving = false;
            set_float("rand_idle", static_cast<float>(w().rng().range(0, 3)));
            // 0.1 is below idle_below (0.11) and the walking 0.2 is not; that is how hit_play_2
            // and start_action recognise an idling man.
            set_float("mover_speed", idle_speed);
            tracking.expect("idle_state");
        }
    }
    if (tracking.follow(anim_controller.get()) == expected_state::news::ended) end_of_state(tracking.current_state_name);
}

void enemy_movement2::end_of_state(const std::string& s) {
    if (s == "idle_state") {
        set_float("mover_speed", walk_speed);
        request_for_next_pos();
    } else if (s == "hit_state") {
        set_bool("being_hit", false);
        // The flinch of a walking man leads to the startle, unless that was played already;
        // hit_state_2 below, the flinch of an idling one, goes straight to the attack.
        if (!is_chukanna) startle();
    } else if (s == "first_reaction_state") {
        set_bool("being_react", false);
        hand_over();
    } else if (s == "hit_state_2") {
        set_float("mover_speed", walk_speed);
        set_bool("being_hit", false);
        hand_over();
    }
}

void enemy_movement2::startle() {
    is_chukanna = true;
    set_bool("being_react", true);
    set_float("rand_reaction", w().rng().range(0, 3) == 1 ? 1.0f : 0.0f);
    tracking.expect("first_reaction_state");
}

// The wandering place is his no longer once he fights: it is freed for the calm ones.
void enemy_movement2::hand_over() {
    cancel_invoke();  // a walk still to be asked for would take him off his run
    release_position();
    set_enabled(false);
    if (auto* attack = owner().get<enemy_attacking_1>()) attack->set_enabled(true);
}

void enemy_movement2::halt_if_moving() {
    engine::nav_agent* a = agent.get();
    if (a && a->has_path()) a->stop();
}

void enemy_movement2::hit_play_2() {
    bind();
    // start_action ignores an alarm from now on, so it cannot cut the flinch short.
    is_hitted = true;
    if (is_normal_moving) {
        halt_if_moving();
        is_normal_moving = false;
        set_bool("being_hit", true);
        tracking.expect("hit_state");
    } else if (mover_speed() < idle_below) {
        set_bool("being_hit", true);
        tracking.expect("hit_state_2");
    }
}

// A walking man is halted and startled, and hand_over waits for that reaction to end; an idling
// one is set running and handed over at once.
void enemy_movement2::start_action() {
    bind();
    if (is_hitted) return;
    if (is_normal_moving) {
        halt_if_moving();
        if (!is_chukanna) startle();
    } else if (mover_speed() < idle_below) {
        set_float("mover_speed", walk_speed);
        set_bool("running", true);
        set_bool("being_hit", false);
        hand_over();
    }
}

void enemy_movement2::stop_movement() {
    if (engine::nav_agent* a = agent.get()) a->stop();
    golden_bullet_start = true;
}

// hand_over, the message and on_destroy can all come here for one soldier; the -1 keeps a later
// call from freeing the same number again.
void enemy_movement2::release_position() {
    if (position_distributor* d = normal_pos_distributor.get()) d->release_wand_pos(mover_pos_number);
    mover_pos_number = -1;
}

}  // namespace game
