#include "enemies/dest_positions.hpp"

#include "enemies/enemy_movement1.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"

namespace game {

const engine::message_table& dest_positions::message_table_of() {
    static const engine::message_table table{
        engine::receive<&dest_positions::release_fired_pos>(msg::release_fired_pos),
    };
    return table;
}

// The table is made on the first frame, or by the first request if that comes earlier (a
// soldier placed at mission start asks in the same frame).
void dest_positions::ensure_table() {
    if (pos_free_lock_fired.size() != dest_pos.size()) pos_free_lock_fired.reset(dest_pos.size());
}

bool dest_positions::get_random_position_for_firing(enemy_movement1& soldier, int recieve) {
    ensure_table();
    int i = pos_free_lock_fired.draw_free(w().rng(), counter_fired);
    if (i < 0) return false;
    pos_free_lock_fired.release(recieve);
    pos_free_lock_fired.reserve(i);
    soldier.set_next_firing_pos_for_firing(dest_pos[static_cast<std::size_t>(i)], i);
    return true;
}

void dest_positions::release_fired_pos(int n) {
    ensure_table();
    pos_free_lock_fired.release(n);
}

}  // namespace game
