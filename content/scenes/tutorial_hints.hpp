#pragma once
// The mission's tutorial hints: the manager tagged "tut_manager" and its marker template, a
// spinning gold diamond that flies from the camera to each soldier on the first levels.

#include "engine/core/world.hpp"

namespace content {

inline constexpr std::string_view enemy_hint_template_name = "enemy_hint";

void add_tutorial_hints(engine::world& w, engine::object& camera);

}  // namespace content
