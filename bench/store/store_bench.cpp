// The progress store's costs: opening (the full integrity check and the load), a read from the
// memory mirror, a durable write, and the game's multi-key writes (a purchase, a mission end).

#include "engine/store/progress_store.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A store on disk in a fresh folder under the temp directory, filled like a player's progress.
class disk_store {
public:
    explicit disk_store(int keys = 40) {
        std::string pattern = (fs::temp_directory_path() / "sniper-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        store_.open(folder_.string());
        for (int n = 0; n < keys; ++n) store_.set_int("weapon_" + std::to_string(n) + "_clipsize", n);
        store_.set_int("total_coins", 5);
    }
    const fs::path& folder() const { return folder_; }
    ~disk_store() {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    engine::progress_store& store() { return store_; }

private:
    fs::path folder_;
    engine::progress_store store_;
};

void store_get_hit_int(benchmark::State& state) {
    disk_store disk;
    const engine::progress_store& store = disk.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.get_int("total_coins"));
}
BENCHMARK(store_get_hit_int);

void store_set_durable(benchmark::State& state) {
    disk_store disk;
    int coins = 0;
    for (auto _ : state) disk.store().set_int("total_coins", ++coins);
}
BENCHMARK(store_set_durable)->Unit(benchmark::kMicrosecond);

// A returning player's store of 1,000 keys, opened as at start-up: checked whole, then loaded.
void store_open_1000_keys(benchmark::State& state) {
    disk_store disk(1000);
    disk.store().open_in_memory();  // closed, as the file is when the game starts
    for (auto _ : state) {
        engine::progress_store store;
        benchmark::DoNotOptimize(store.open(disk.folder().string()));
    }
}
BENCHMARK(store_open_1000_keys)->Unit(benchmark::kMillisecond);

// A purchase and a mission end, each written as the separate durable sets they once were and
// as one transaction of the store: one durable commit instead of two or three.
void purchase(engine::progress_store& store, int n) {
    store.set_int("total_coins", 1'000'000 - n);
    store.set_int("medic_pack_count", n);
}

void mission_end(engine::progress_store& store, int n) {
    store.set_int("total_coins", n * 7);
    store.set_int("levels_unlocked", n % 90 + 1);
    store.set_text("stars_value1", n % 2 == 0 ? "0222222222222222222222222222222" : "0333333333333333333333333333333");
}

template <void (*write)(engine::progress_store&, int)>
void store_separate_writes(benchmark::State& state) {
    disk_store disk;
    int n = 0;
    for (auto _ : state) write(disk.store(), ++n);
}

template <void (*write)(engine::progress_store&, int)>
void store_one_transaction(benchmark::State& state) {
    disk_store disk;
    int n = 0;
    for (auto _ : state) disk.store().write_together([&] { write(disk.store(), ++n); });
}

BENCHMARK(store_separate_writes<purchase>)->Name("store_purchase_separate_writes")->Unit(benchmark::kMicrosecond);
BENCHMARK(store_one_transaction<purchase>)->Name("store_purchase_one_transaction")->Unit(benchmark::kMicrosecond);
BENCHMARK(store_separate_writes<mission_end>)->Name("store_mission_end_separate_writes")->Unit(benchmark::kMicrosecond);
BENCHMARK(store_one_transaction<mission_end>)->Name("store_mission_end_one_transaction")->Unit(benchmark::kMicrosecond);

}  // namespace
