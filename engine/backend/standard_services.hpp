#pragma once
// The engine's services in frame order, as every driver (headless, desktop, tests) sets them up.

#include <memory>
#include <string>

#include "engine/platform/host_bridge.hpp"

namespace engine {

class world;

struct service_options {
    bool headless = true;                // silent audio, no external launches
    std::string data_dir;                // progress store folder; empty: in memory
    std::unique_ptr<engine::host> host;  // the host bridge's other side; null: a logging host
};

void add_standard_services(world& w, service_options options);

}  // namespace engine
