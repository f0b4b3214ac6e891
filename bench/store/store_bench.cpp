// The progress store's costs: opening (the full integrity check and the load), a read from the
// memory mirror and a durable write.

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

}  // namespace
