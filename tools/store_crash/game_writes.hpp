#pragma once
// The game's own multi-key writes for the store crash loop: write number n of each is a pure
// function of n, so after a kill the file must hold exactly the state after write n or n + 1.

#include "engine/store/progress_store.hpp"

#include <cstdint>
#include <string_view>

namespace store_crash {

struct game_write {
    std::string_view name;
    // Performs write n on a store that holds the state after write n - 1.
    void (*perform)(engine::progress_store& store, std::int64_t n);
    // True when the store holds exactly the state after write n (n = -1: nothing written yet).
    bool (*holds)(const engine::progress_store& store, std::int64_t n);
};

// A shop purchase (coins down, medic packs up), and every fiftieth write a fresh purse.
extern const game_write purchase;
// A won mission (coins, the next level's unlock, air strikes at level nine, the stars); after
// level ninety a fresh campaign.
extern const game_write mission_end;

}  // namespace store_crash
