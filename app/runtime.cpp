#include "app/runtime.hpp"

#include <cstdio>

#include "engine/backend/headless.hpp"
#include "engine/core/log.hpp"
#include "engine/store/progress_store.hpp"
#include "engine/backend/standard_services.hpp"

namespace app {

runtime::runtime(const options& o) : options_(o), world_(o.seed) { add_services(); }

runtime::~runtime() = default;

void runtime::add_services() {
    engine::service_options s;
    s.headless = options_.headless;
    s.data_dir = options_.data_dir.empty() ? engine::progress_store::default_data_dir() : options_.data_dir;
    engine::add_standard_services(world_, std::move(s));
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
