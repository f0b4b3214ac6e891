/*
 * Drives a rifleman by polling: update() runs a fixed chain of small steps, each returning early
 * unless its flags, its distance to a target or the animator's state tag say it is its turn.
 * Messages and the position distributors only set targets and flags; the steps act on them. Bools
 * set on the graph are requests, and a step advances its own flags once the matching tag is read
 * back. Two distributors lend out wandering and firing positions by index, and those indices have
 * to be given back on death or removal.
 */
#include "enemies/enemy_movement1.hpp"

#include <string>

#include "enemies/dest_positions.hpp"
#include "enemies/enemy_damage.hpp"
#include "enemies/enemy_util.hpp"
#include "enemies/enemy_weapon_controller.hpp"
#include "enemies/position_distributor.hpp"
#include "enemies/target_properties.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "mission/vocabulary.hpp"

namespace game {


namespace {
constexpr const char* look_here_there = "look_here_there";
constexpr const char* idle_look = "idle_look";
constexpr const char* firing_stand_tag = "firing_stand_tag";
}  // namespace

const engine::message_table& enemy_movement1::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_movement1::start_firing>(msg::start_firing),
        engine::receive<&enemy_movement1::move_next_target>(msg::move_next_target),
        engine::receive<&enemy_movement1::move_firing_positions>(msg::move_firing_positions),
        engine::receive<&enemy_movement1::golden_shot_stop_navmesh_agent>(msg::golden_shot_stop_navmesh_agent),
        engine::receive<&enemy_movement1::get_destination_position_script>(msg::get_destination_position_script),
        engine::receive<&enemy_movement1::release_position>(msg::release_position),
        engine::receive<&enemy_movement1::ask_for_firing_position>(msg::ask_for_firing_position),
    };
    return table;
}

// ---- references ---------------------------------------------------------------------------------

// The spawner alarms a new soldier in the frame that creates it, before its first frame, so
// every entry point binds what is still unbound.
void enemy_movement1::bind() {
    if (!anim) anim = owner().get_in_children<engine::animator>();
    if (!navmesh) navmesh = owner().get<engine::nav_agent>();
    if (!en_dam) en_dam = owner().get<enemy_damage>();
    if (!rifle_) rifle_ = owner().get_in_children<enemy_weapon_controller>();
    if (!player_look_pos)
        if (engine::object* p = w().find_with_tag(tag::Player)) player_look_pos = p->self();
    if (!pos_dest)
        if (engine::object* o = w().find_with_tag(tag::dest_wand)) pos_dest = o->get<position_distributor>();
}

void enemy_movement1::get_destination_position_script() {
    // Kept out of bind() and called when firing is first requested, so a calm soldier never looks
    // this distributor up.
    if (dest_positions_script) return;
    if (engine::object* o = w().find_with_tag(tag::dest_pos)) dest_positions_script = o->get<dest_positions>();
}

void enemy_movement1::start() {
    bind();
    if (!anim) say("no state graph in its children");
    if (!navmesh) say("no navigation agent; it stands still");
    // An alarm may already have come. The request is still made, but stop_next_pos then makes
    // move_next_target ignore the place.
    request_wandering();
}

// ---- small steps --------------------------------------------------------------------------------

void enemy_movement1::set(const char* parameter, bool value) {
    if (engine::animator* a = anim.get()) a->set_bool(parameter, value);
}

bool enemy_movement1::in_state(const char* tag) const {
    const engine::animator* a = anim.get();
    // Without an animator no state is ever reported, so arrivals never turn into a look-around or
    // a firing stance.
    return a && a->is_tag(tag);
}

// The answer depends on altering_look_here_there, so that value must stay the same between setting
// a look bool and clearing it.
const char* enemy_movement1::look_bool() const { return altering_look_here_there == 1 ? idle_look : look_here_there; }

bool enemy_movement1::fifth_frame(int& c) { return enemy_util::fifth_frame(c); }

// A halted agent needs resume() as well as a new destination, which is why each run pairs the two
// calls.
void enemy_movement1::halt() {
    if (engine::nav_agent* a = navmesh.get()) {
        a->reset_path();
        a->stop();
    }
}

void enemy_movement1::say(const std::string& what) const {
    engine::log("enemy_movement1 on \"" + owner().name() + "\": " + what);
}

void enemy_movement1::face_player() {
    if (engine::object* p = player_look_pos.get()) owner().look_at(p->position());
}

// ---- requests to the distributors ---------------------------------------------------------------

void enemy_movement1::request_wandering() {
    position_distributor* d = pos_dest.get();
    // A result of zero or more is the index of the reserved place; a negative one is a refusal.
    int got = d ? d->get_random_position(*this, recieve_pos_wand) : -1;
    if (got >= 0) {
        wand_held_ = got;
        return;
    }
    if (d && firing_mode_activated) return;  // an alarmed soldier has no use for it
    say(d ? "every wandering position is reserved; it looks about where it stands"
          : "no position_distributor on \"dest_wand\"");
    // Arrived where it stands: the next look-around ends in a new request.
    if (d) target_point_wand = owner().position();
}

void enemy_movement1::request_firing() {
    get_destination_position_script();
    dest_positions* d = dest_positions_script.get();
    // The result only says whether a place was granted. The place itself has to arrive through
    // set_next_firing_pos_for_firing.
    if (d && d->get_random_position_for_firing(*this, recieve_pos_firing)) {
        refused_ = false;
        return;
    }
    // Logged once per series of refusals, since retries may come every second; the next grant
    // clears the flag.
    if (!refused_)
        say(d ? "every firing position is reserved; it fights on where it is" : "no dest_positions on \"dest_pos\"");
    refused_ = true;
    firing_refused();
}

// With no other firing position free the soldier fights on from the one it holds; holding none,
// it stands where it is and asks again a second later.
void enemy_movement1::firing_refused() {
    // Handing the soldier its own position again schedules a new run to it. It is already there,
    // so it arrives at once and the firing cycle starts over.
    if (recieve_pos_firing >= 0 && target_transform_for_firing) {
        set_next_firing_pos_for_firing(target_transform_for_firing, recieve_pos_firing);
        return;
    }
    halt();
    set("scared_run", false);
    set("after_fire_simple_run", false);
    invoke(msg::ask_for_firing_position, retry_delay);
}

void enemy_movement1::ask_for_firing_position() {
    if (!is_soldier_dead) request_firing();
}

// Only what is bound already: a soldier holds a place only through a distributor it has bound.
void enemy_movement1::release_position() {
    if (position_distributor* d = pos_dest.get()) d->release_wand_pos(wand_held_);
    if (dest_positions* d = dest_positions_script.get()) d->release_fired_pos(recieve_pos_firing);
    // Forgetting the indices keeps a second call, from on_destroy after a death, from freeing a
    // place that another soldier has taken since. The distributors are passed -1 in that case.
    wand_held_ = -1;
    recieve_pos_firing = -1;
}

// ---- operations ---------------------------------------------------------------------------------

void enemy_movement1::start_firing() {
    bind();
    set("after_fire_simple_run", false);
    set(look_here_there, false);
    set(idle_look, false);
    set("scared_run", true);
    firsttime_look_towards_player_bool = true;
    firing_mode_activated = true;
    stop_next_pos = true;
    if (!in_state("hit_tag")) set("scared_run", true);
    // Only the first alarm asks for a firing position; later ones stop after refreshing the flags
    // and graph bools above.
    if (!is_firing_mode_already_on) return;
    get_destination_position_script();
    is_firing_mode_already_on = false;
    firsttime_look_towards_player_bool = true;
    request_firing();
}

void enemy_movement1::move_next_target() {
    if (stop_next_pos) return;
    engine::object* t = target_transform.get();
    engine::nav_agent* a = navmesh.get();
    if (!t || !a) return;
    a->set_destination(t->position());
    a->resume();
    // Updated together with the agent's destination, so arrival is measured against the place it
    // is really walking to.
    target_point_wand = t->position();
}

void enemy_movement1::set_next_firing_pos_for_firing(const engine::handle& position, int index) {
    // A newer grant replaces the older one and restarts the delay: due at 12.1, then granted again
    // at 12.05, the run starts at 12.15.
    recieve_pos_firing = index;
    target_transform_for_firing = position;
    // Timed here rather than by a delayed call: a request costs no timer, and the newest
    // position is the one run to.
    run_due_ = w().time().time_precise() + run_delay;
}

void enemy_movement1::move_firing_positions() {
    if (is_soldier_dead) return;
    if (firing_mode_activated) set("scared_run", true);
    set("crouch", false);
    engine::object* t = target_transform_for_firing.get();
    if (!t) {
        say("its firing position is gone");
        return;
    }
    // firing_arrival ignores a soldier with this flag set, so it must be cleared for the next
    // arrival to be noticed.
    crouching = false;
    if (engine::nav_agent* a = navmesh.get()) {
        a->set_destination(t->position());
        a->resume();
    }
    target_point_firing = t->position();
    // Until this is set, target_point_firing is still the zero vector, and a soldier near the
    // world origin would seem to have arrived.
    run_given_ = true;
}

void enemy_movement1::golden_shot_stop_navmesh_agent() { halt(); }

// ---- each frame ---------------------------------------------------------------------------------

void enemy_movement1::update() {
    // Comes first so that a dead soldier starts no run and requests no place in the frame its
    // death is noticed.
    if (notice_death()) return;
    if (run_due_ >= 0 && w().time().time_precise() >= run_due_) {
        run_due_ = -1;
        move_firing_positions();
    }
    wandering_arrival();
    end_of_look_around();
    firing_arrival();
    pillar_step_out();
    pillar_fire_position();
    pillar_fire_count();
    // Reset before leaving, because the equality would otherwise hold again on the next frame and
    // request yet another position.
    if (fifteen_times_pillar == fire_cycles) {
        fifteen_times_pillar = 0;
        pillar_bool = false;
        leave_cover();
    }
    blocker_fire_cycle();
    if (fifteen_times == fire_cycles) {
        fifteen_times = 0;
        crouching = false;
        leave_cover();
    }
    hold_fire_outside_stance();
}

// The alarm arms the soldier's rifle; it fires only while he stands in a firing stance, risen
// from his cover or out beside his pillar.
void enemy_movement1::hold_fire_outside_stance() {
    if (!firing_mode_activated) return;
    if (enemy_weapon_controller* gun = rifle_.get()) gun->set_enabled(in_state(firing_stand_tag));
}

bool enemy_movement1::notice_death() {
    if (is_soldier_dead) return true;
    const enemy_damage* d = en_dam.get();
    if (!d || !d->is_dead) return false;
    is_soldier_dead = true;
    // Drops a pending retry for a firing position, which would otherwise come due after the places
    // were freed.
    cancel_invoke();
    if (engine::nav_agent* a = navmesh.get()) {
        // The path is cleared while the agent is still enabled, and only then is the agent
        // switched off.
        halt();
        a->set_enabled(false);
    }
    release_position();
    set_enabled(false);
    return true;
}

void enemy_movement1::wandering_arrival() {
    if (!fifth_frame(counter)) return;
    // Exactly 1.0 still counts as arrived, since only a greater distance returns.
    if (engine::distance(owner().position(), target_point_wand) > arrival_distance || seeing_around ||
        firing_mode_activated)
        return;
    halt();
    const char* look = look_bool();
    set(look, true);
    // The graph may need some frames to enter the look. Waiting for its tag keeps
    // end_of_look_around from taking a look that has not begun for one that is over.
    if (in_state(altering_look_here_there == 1 ? "idle_look_tag" : "look_here_there_tag")) seeing_around = true;
}

void enemy_movement1::end_of_look_around() {
    if (!seeing_around || in_state(altering_look_here_there == 1 ? "idle_look_tag" : "look_here_there_tag")) return;
    seeing_around = false;
    set(look_bool(), false);
    // Switched only after the old bool is cleared; done earlier, look_bool() would name the other
    // look and leave the finished one set.
    altering_look_here_there = altering_look_here_there == 1 ? 0 : 1;
    request_wandering();
}

void enemy_movement1::firing_arrival() {
    if (!fifth_frame(counter_firing_mode)) return;
    // Not while the run to the next position is about to start, nor while stepping out from
    // a pillar: that walk would be stopped again before it left the arrival point.
    if (!run_given_ || run_due_ >= 0 || pillar_bool) return;
    if (engine::distance(owner().position(), target_point_firing) > arrival_distance || crouching) return;
    halt();
    set("after_fire_simple_run", false);
    set("scared_run", false);
    // A spot without target_properties gets neither crouch nor pillar handling; the soldier just
    // stops and waits for the firing stance.
    engine::object* spot = target_transform_for_firing.get();
    target_properties* cover = spot ? spot->get<target_properties>() : nullptr;
    if (cover && cover->is_blocker) {
        set("crouch", true);
        set("one_frame", true);
        set("after_fire_simple_run", false);
    }
    if (cover && cover->is_pillar) {
        target_pro_script = cover;
        set("crouch", false);
        set("idle_pillar", true);
        halt();
        // Set only once the graph is really waiting behind the pillar. From then on this function
        // returns early and the pillar steps take over.
        if (in_state("idle_for_pillar")) pillar_bool = true;
    }
    // Despite its name, this marks that the firing stance was reached at this spot. Leaving the
    // stance is then counted as one rise by blocker_fire_cycle.
    if (in_state(firing_stand_tag)) crouching = true;
}

void enemy_movement1::pillar_step_out() {
    if (!pillar_bool || one_time) return;
    const target_properties* cover = target_pro_script.get();
    // Kept in a member because pillar_fire_position measures the distance to it on later frames.
    // With no spot the graph still changes, but the agent gets no destination.
    rec_pos_pillar = cover ? cover->get_pillar_new_destination() : engine::handle{};
    engine::object* spot = rec_pos_pillar.get();
    if (!spot) say("its pillar has no pillar_new_destination");
    if (engine::nav_agent* a = navmesh.get(); a && spot) {
        a->reset_path();
        a->set_destination(spot->position());
        a->resume();
    }
    set("idle_pillar", false);
    set("after_pillar_run", true);
    one_time = true;
}

void enemy_movement1::pillar_fire_position() {
    if (!fifth_frame(counter_pillar) || !pillar_bool) return;
    const engine::object* spot = rec_pos_pillar.get();
    // Strictly less than 2 m: at 1.9 the soldier turns and fires, at 2.0 it walks on.
    if (spot && engine::distance(owner().position(), spot->position()) < step_out_distance) {
        face_player();
        halt();
        set("after_pillar_run", false);
        set("start_fire_for_pillar", true);
        set("one_frame", true);
    }
    // Remembers that the stance was seen, so the frames of the walk out are not counted as time
    // after firing.
    if (in_state(firing_stand_tag)) pillar_check = true;
}

void enemy_movement1::pillar_fire_count() {
    if (!pillar_bool || !pillar_check || in_state(firing_stand_tag)) return;
    engine::log_debug("print for fire, for pillar");
    if (firsttime_look_towards_player_bool) {
        face_player();
        firsttime_look_towards_player_bool = false;
    }
    // Nothing here clears the condition, so this adds one per frame spent out of the stance:
    // fifteen frames, about a quarter of a second at 60 frames a second, not fifteen shots.
    ++fifteen_times_pillar;
    set("crouch", false);
}

void enemy_movement1::blocker_fire_cycle() {
    if (!crouching || in_state(firing_stand_tag)) return;
    // The turn toward the player is made once, then not again until another alarm sets the flag.
    if (firsttime_look_towards_player_bool) {
        face_player();
        firsttime_look_towards_player_bool = false;
    }
    engine::log_debug("print for fire, for blocker");
    // Cleared so that one rise counts once. firing_arrival then crouches the soldier again and
    // sets the flag at the next stance, until fifteen rises are reached.
    crouching = false;
    ++fifteen_times;
    set("crouch", false);
}

// After fifteen rises at a blocker, or the count after a pillar fire: run on, faster.
void enemy_movement1::leave_cover() {
    set("one_frame", false);
    set("start_fire_for_pillar", false);
    set("after_fire_simple_run", true);
    if (engine::nav_agent* a = navmesh.get()) a->speed = cover_run_speed;
    // Comes last because a refusal with no place held clears after_fire_simple_run again; asked
    // earlier, the soldier would be left with the running bool set while standing still.
    request_firing();
}

}  // namespace game
