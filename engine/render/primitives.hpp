#pragma once
// Building blocks for low-poly models: each part is a child object with a mesh renderer, so a
// model is a small tree of primitives that can be moved, hidden or animated part by part.

#include <string>

#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

class object;

struct part_spec {
    primitive shape = primitive::box;
    vec3 position{};          // local to the parent
    vec3 scale = vec3::one();
    color tint = color::white();
    vec3 euler{};             // local rotation, degrees
    std::string name;         // empty: the primitive's name
};

// Adds a child of `parent` drawn as `shape`; returns the new part.
object& add_primitive(object& parent, primitive shape, const vec3& position, const vec3& scale, const color& c);
object& add_primitive(object& parent, const part_spec& desc);
// Tints every mesh renderer on `root` and below (a whole model at once).
void set_model_color(object& root, const color& c);

std::string_view primitive_name(primitive p);

}  // namespace engine
