/*
 * Matches soldiers with free places and keeps the reservation flags of two tables, wandering and
 * attacking. A request names the place the soldier holds, which is given up in exchange for the
 * new one. Two of the request paths reserve the place themselves; get_random_pos_2 only proposes
 * an index and leaves the check to the taker. Attacking requests are served at once or finished
 * later by the give_position routine.
 */
#include "enemies/position_distributor.hpp"

#include <string>

#include "enemies/dest_positions.hpp"
#include "enemies/enemy_movement1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

namespace {

// A cross-cast: behaviour and position_taker are separate bases of the soldier's class, so only a
// run-time check can tell whether this one takes positions.
position_taker* taker_of(engine::behaviour& b) {
    auto* t = dynamic_cast<position_taker*>(&b);
    if (!t) engine::log(std::string(b.type_name()) + " on \"" + b.owner().name() + "\" cannot take a position");
    return t;
}

}  // namespace

const engine::message_table& position_distributor::message_table_of() {
    static const engine::message_table table{
        engine::receive<&position_distributor::release_wand_pos>(msg::release_wand_pos),
        engine::receive<&position_distributor::release_attacking_pos>(msg::release_attacking_pos),
    };
    return table;
}

// Made on the first frame, or by the first request if that comes earlier (soldiers placed at
// mission start ask in the distributors' first frame).
void position_distributor::ensure_tables() {
    // A size mismatch resets the whole table and frees every place, so changing the list during
    // play would drop the reservations already made.
    if (pos_free_lock_wand.size() != wandering_pos.size()) pos_free_lock_wand.reset(wandering_pos.size());
    if (attacking_positions.empty()) {
        engine::object* o = w().find_with_tag(tag::dest_pos);
        if (dest_positions* d = o ? o->get<dest_positions>() : nullptr) attacking_positions = d->dest_pos;
    }
    if (attacking_free_poses.size() != attacking_positions.size()) attacking_free_poses.reset(attacking_positions.size());
}

int position_distributor::get_random_position(enemy_movement1& soldier, int recieve) {
    ensure_tables();
    // Drawn while recieve is still reserved, so the soldier cannot be given the place he already
    // holds; on -1 he keeps it, since nothing has been released yet.
    int i = pos_free_lock_wand.draw_free(w().rng(), counter_wand);
    if (i < 0) return -1;
    pos_free_lock_wand.release(recieve);
    pos_free_lock_wand.reserve(i);
    if (!soldier.firing_mode_activated) {
        soldier.recieve_pos_wand = i;
        soldier.target_transform = wandering_pos[static_cast<std::size_t>(i)];
        soldier.move_next_target();
    }
    return i;
}

void position_distributor::get_random_pos_2(engine::behaviour& soldier, int recieve) {
    ensure_tables();
    position_taker* taker = taker_of(soldier);
    if (!taker || wandering_pos.empty()) return;
    counter_wand = w().rng().range(0, static_cast<int>(wandering_pos.size()));
    // Released before the count below, so a soldier who holds a place always finds at least one
    // free, his own included; the refusal then only meets soldiers who hold none.
    pos_free_lock_wand.release(recieve);
    // The taker draws again while its draw is reserved; with nothing free that would not end.
    if (pos_free_lock_wand.free_count() == 0) {
        engine::log("position_distributor: every wandering position is reserved; \"" + soldier.owner().name() +
                    "\" stays where it is");
        return;
    }
    taker->next_pos_is(wandering_pos[static_cast<std::size_t>(counter_wand)], counter_wand);
}

void position_distributor::get_random_attacking_pos_2(engine::behaviour& soldier, int recieve) {
    ensure_tables();
    if (!taker_of(soldier)) return;
    if (attacking_positions.empty()) {
        engine::log("position_distributor: no attacking positions for \"" + soldier.owner().name() + "\"");
        return;
    }
    const int n = static_cast<int>(attacking_positions.size());
    counter_attack_pos = w().rng().range(0, n);
    // The count runs across all soldiers' requests and goes up with each draw, so only the first
    // four draws can be served here. If one request needs three draws, the next can succeed on the
    // fourth; the fifth draw goes to the routine even when it hits a free place.
    ++counter;
    bool drawn_free = true;
    while (attacking_free_poses.is_reserved(counter_attack_pos)) {
        if (counter >= tries_served_at_once) {
            drawn_free = false;
            break;
        }
        ++counter;
        counter_attack_pos = w().rng().range(0, n);
    }
    if (drawn_free && counter < tries_served_at_once) {
        hand_over(soldier, recieve, counter_attack_pos);
        return;
    }
    start_routine(give_position(soldier.self(), soldier.index_on_owner(), recieve));
}

// Takes a handle and an index instead of a reference, because the soldier may be gone by the time
// the routine resumes. His old place stays reserved during the wait.
engine::routine position_distributor::give_position(engine::handle soldier, std::uint16_t index, int recieve) {
    co_await engine::next_frame{};
    const int n = static_cast<int>(attacking_positions.size());
    counter_attack_pos = w().rng().range(0, n);
    // counter_attack_pos is shared, so another request may overwrite it while this routine sleeps.
    // The test runs after each resume and nothing suspends between it and hand_over, so the index
    // handed over has just tested free.
    while (attacking_free_poses.is_reserved(counter_attack_pos)) {
        counter_attack_pos = w().rng().range(0, n);
        co_await engine::next_frame{};
    }
    // A soldier removed, disabled or killed while it waited takes nothing: nobody would free it.
    engine::behaviour* b = engine::resolve_behaviour(soldier, index);
    if (!b || !b->enabled() || !b->owner().active_in_hierarchy() || b->owner().compare_tag(tag::dead_soldier)) co_return;
    hand_over(*b, recieve, counter_attack_pos);
}

void position_distributor::hand_over(engine::behaviour& soldier, int recieve, int index) {
    // Release comes first: if both indices were equal, the opposite order would leave the place
    // marked free. The reservation is complete before next_pos_is runs, so a request made from
    // inside it sees the new state.
    attacking_free_poses.release(recieve);
    attacking_free_poses.reserve(index);
    if (position_taker* t = taker_of(soldier)) t->next_pos_is(attacking_positions[static_cast<std::size_t>(index)], index);
}

void position_distributor::release_wand_pos(int n) {
    ensure_tables();
    pos_free_lock_wand.release(n);
}

void position_distributor::release_attacking_pos(int n) {
    ensure_tables();
    attacking_free_poses.release(n);
}

}  // namespace game
