/*
 * Keeps the reservation flags and the free count in step, and draws random free indices from them.
 */
#include "enemies/position_table.hpp"

#include "engine/random/random.hpp"

namespace game {

void position_table::reset(std::size_t n) {
    reserved_.assign(n, false);
    free_ = static_cast<int>(n);
}

// A repeated reserve must not lower free_ twice: draw_free relies on it being the number of
// unreserved flags.
void position_table::reserve(int i) {
    if (!valid(i) || reserved_[static_cast<std::size_t>(i)]) return;
    reserved_[static_cast<std::size_t>(i)] = true;
    --free_;
}

void position_table::release(int i) {
    if (!valid(i) || !reserved_[static_cast<std::size_t>(i)]) return;
    reserved_[static_cast<std::size_t>(i)] = false;
    ++free_;
}

int position_table::draw_free(engine::random& rng, int& last_drawn) const {
    if (free_ <= 0) return -1;
    const int n = static_cast<int>(reserved_.size());
    // With one place free in n, 64 n misses in a row happen about once in e^64 draws.
    for (int tries = 0; tries < 64 * n; ++tries) {
        last_drawn = rng.range(0, n);
        if (!is_reserved(last_drawn)) return last_drawn;
    }
    // Starts after the last draw and wraps round: with n = 4 and a last draw of 3 it tests 0, 1,
    // 2, 3.
    for (int step = 1; step <= n; ++step) {
        int i = (last_drawn + step) % n;
        if (!is_reserved(i)) return last_drawn = i;
    }
    return -1;
}

}  // namespace game
