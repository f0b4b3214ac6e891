#pragma once
// Copies one template's tree into another template (a barrel into an environment), so the copy
// is made again every time the outer template is placed. References inside the copied tree
// point to the copied objects, as they do when a template is placed in the scene.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::object& copy_into_template(engine::world& w, const engine::object& original, engine::object& parent);

}  // namespace content
