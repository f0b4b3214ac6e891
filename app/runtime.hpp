#pragma once
// Puts the game together: the world with its services, the progress store, the scenes, and
// the driver (headless or desktop) that runs the frames.

#include <memory>

#include "app/options.hpp"
#include "engine/core/world.hpp"

namespace app {

class runtime {
public:
    explicit runtime(const options& o);
    ~runtime();
    int run();

private:
    void add_services();
    int run_headless();
    int run_desktop();

    options options_;
    engine::world world_;
};

}  // namespace app
