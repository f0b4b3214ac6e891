#pragma once
// The main menu as the menu benchmarks start it: headless, a later run's (the language chosen),
// with the progress `prepare` writes, after its first frames.

#include <functional>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"

namespace bench {

inline void open_main_menu(engine::world& w, const std::function<void(engine::progress_store&)>& prepare = {}) {
    engine::log_control::set_enabled(false);
    engine::add_standard_services(w, {});
    content::register_scenes(w);
    engine::store_of(w).set_int("first_time", 1);
    if (prepare) prepare(engine::store_of(w));
    w.scenes().load("main_menu");
    for (int i = 0; i < 3; ++i) w.step(1.0f / 60);
}

}  // namespace bench
