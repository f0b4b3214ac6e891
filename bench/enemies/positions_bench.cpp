// Position requests and releases: one rifleman asking for its next wandering and firing place
// on tables the size of an environment's (22 and 18), with most places held by others.
#include <benchmark/benchmark.h>

#include <string>

#include "enemies/dest_positions.hpp"
#include "enemies/enemy_movement1.hpp"
#include "enemies/position_distributor.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr int wandering_places = 22;
constexpr int firing_places = 18;

struct tables {
    engine::world w{1};
    game::position_distributor* dist = nullptr;
    game::dest_positions* dest = nullptr;
    game::enemy_movement1* soldier = nullptr;

    // `held` places of each table taken by other soldiers.
    explicit tables(int held) {
        engine::object& fire = w.create("dest_pos");
        fire.set_tag("dest_pos");
        dest = &fire.add<game::dest_positions>();
        for (int i = 0; i < firing_places; ++i) dest->dest_pos.push_back(w.create("f" + std::to_string(i), &fire).self());
        engine::object& wand = w.create("dest_wand");
        wand.set_tag("dest_wand");
        dist = &wand.add<game::position_distributor>();
        for (int i = 0; i < wandering_places; ++i) dist->wandering_pos.push_back(w.create("w" + std::to_string(i), &wand).self());
        // Both tables have their full lists before this step. It is the only one, and the soldier
        // is made after it, so the benchmarks call the tables directly and run no frame of his
        // behaviour.
        w.step(1.0f / 60);
        soldier = &w.create("soldier").add<game::enemy_movement1>();
        for (int i = 0; i < held; ++i) {
            dist->pos_free_lock_wand.reserve(i);
            dest->pos_free_lock_fired.reserve(i);
        }
    }
};

// Each answer goes back in as the place held at the next request, so after the first round the
// soldier is always asking to move on from a place he was given.
void BM_wandering_request(benchmark::State& state) {
    tables t(static_cast<int>(state.range(0)));
    int held = -1;
    for (auto _ : state) benchmark::DoNotOptimize(held = t.dist->get_random_position(*t.soldier, held));
}
// Of the 22 places, the others leave 22, 10 and 2 free.
BENCHMARK(BM_wandering_request)->Arg(0)->Arg(12)->Arg(20);

void BM_firing_request(benchmark::State& state) {
    tables t(static_cast<int>(state.range(0)));
    t.soldier->firing_mode_activated = true;
    // The soldier's own field is read again for each request, and the returned place is not stored
    // here.
    for (auto _ : state) benchmark::DoNotOptimize(t.dest->get_random_position_for_firing(*t.soldier, t.soldier->recieve_pos_firing));
}
// Of the 18 places, the others leave 18, 6 and 2 free.
BENCHMARK(BM_firing_request)->Arg(0)->Arg(12)->Arg(16);

void BM_release_and_take_back(benchmark::State& state) {
    tables t(12);
    for (auto _ : state) {
        // Place 5 is among the 12 the constructor reserved, so each release frees a held place.
        // Taking it back leaves both tables as they were for the next iteration.
        t.dist->release_wand_pos(5);
        t.dist->pos_free_lock_wand.reserve(5);
        t.dest->release_fired_pos(5);
        t.dest->pos_free_lock_fired.reserve(5);
    }
    // Counts two items per iteration, one release and take-back for each table.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_release_and_take_back);

}  // namespace
