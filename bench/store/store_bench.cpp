// The progress store's two costs: a read from the memory mirror and a durable write.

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
    disk_store() {
        std::string pattern = (fs::temp_directory_path() / "sniper-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        store_.open(folder_.string());
        for (int n = 0; n < 40; ++n) store_.set_int("weapon_" + std::to_string(n) + "_clipsize", n);
        store_.set_int("total_coins", 5);
    }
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

}  // namespace
