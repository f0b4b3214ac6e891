#pragma once
// The loading screen both scenes carry: a black panel with the loading caption, the percentage
// and the progress bar, run by loading_text. Built hidden; a scene change shows it.

#include <string>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::object& build_loading_screen(engine::world& w, engine::object& parent, std::string name);

}  // namespace content
