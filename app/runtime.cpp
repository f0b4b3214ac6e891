#include "app/runtime.hpp"

#include <cstdio>

#include "engine/backend/headless.hpp"
#include "engine/core/log.hpp"
#include "engine/store/store_service.hpp"

namespace app {

runtime::runtime(const options& o) : options_(o), world_(o.seed) { add_services(); }

runtime::~runtime() = default;

void runtime::add_services() {
    std::string dir = options_.data_dir.empty() ? engine::progress_store::default_data_dir() : options_.data_dir;
    world_.add_service<engine::store_service>(dir);
}

int runtime::run() { return options_.headless ? run_headless() : run_desktop(); }

int runtime::run_headless() {
    engine::headless_driver driver(world_, {1.0f / 60.0f, options_.frames});
    driver.run();
    return 0;
}

int runtime::run_desktop() {
    std::fprintf(stderr, "this build has no desktop window yet; running headless\n");
    return run_headless();
}

}  // namespace app
