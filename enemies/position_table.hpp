#pragma once
// A reservation table of places: one flag per place (true = reserved) and the number still free,
// so a draw knows at once when nothing is left instead of drawing for ever.

#include <cstddef>
#include <vector>

namespace engine {
class random;
}

namespace game {

class position_table {
public:
    // `n` places, all free.
    void reset(std::size_t n);
    std::size_t size() const { return reserved_.size(); }
    int free_count() const { return free_; }
    bool valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < reserved_.size(); }
    // An index outside the table reads as reserved: nobody may take it.
    bool is_reserved(int i) const { return !valid(i) || reserved_[static_cast<std::size_t>(i)]; }
    void reserve(int i);
    void release(int i);  // ignores indices outside the table

    // Draws indices in [0, size) until a free one comes up, writing each draw to `last_drawn`;
    // -1 at once when every place is reserved. A free place is uniformly likely. After many
    // misses in a row the rest of the table is searched in order, so a draw always ends.
    int draw_free(engine::random& rng, int& last_drawn) const;

private:
    std::vector<bool> reserved_;
    int free_ = 0;
};

}  // namespace game
