#pragma once
// The window the frame benchmarks draw into: SDL's offscreen driver at 1280x720, no vsync, the
// world's interface drawn over its 3D view.

#include <cstdio>
#include <memory>

#include "engine/backend/desktop.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace bench {

// The open driver, or nothing (with a line on stderr) when no GLES context can be made.
inline std::unique_ptr<engine::desktop_driver> open_offscreen_view(engine::world& w) {
    engine::desktop_options o;
    o.offscreen = true;
    o.vsync = false;
    o.canvas = &w.service<engine::ui_system>()->draw_list();
    auto driver = std::make_unique<engine::desktop_driver>(w, o);
    if (!driver->open()) {
        std::fprintf(stderr, "no offscreen GLES context\n");
        return nullptr;
    }
    return driver;
}

}  // namespace bench
