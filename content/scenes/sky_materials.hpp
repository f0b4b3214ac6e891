#pragma once
// The skies of the data files as the renderer's sky materials: each data sky takes the
// procedural sky closest to it by name and keeps its own colours as material properties.

#include "content/scene_tables.hpp"
#include "engine/render/material.hpp"

namespace content {

engine::material sky_from_data(const sky_material& sky);

}  // namespace content
