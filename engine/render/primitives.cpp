/*
 * Builds model parts as child objects that each carry a mesh renderer, and recolours a finished
 * tree in one call.
 */
#include "engine/render/primitives.hpp"

#include <array>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

// The table is indexed by the enum's value, so its order must follow the enumerators; a value past
// the end reads as "box".
std::string_view primitive_name(primitive p) {
    static constexpr std::array<std::string_view, static_cast<std::size_t>(primitive::count)> names{
        "box", "cylinder", "capsule", "sphere", "plane", "quad", "tiled_box"};
    auto i = static_cast<std::size_t>(p);
    return i < names.size() ? names[i] : "box";
}

object& add_primitive(object& parent, const part_spec& desc) {
    object& part = parent.w().create(desc.name.empty() ? std::string(primitive_name(desc.shape)) : desc.name, &parent);
    // Copied from the parent because a camera's culling mask tests each object's own layer.
    part.set_layer(parent.layer());
    part.set_local_position(desc.position);
    part.set_local_rotation(euler(desc.euler));
    part.set_local_scale(desc.scale);
    part.add<mesh_renderer>(desc.shape, material(desc.tint));
    return part;
}

object& add_primitive(object& parent, primitive shape, const vec3& position, const vec3& scale, const color& c) {
    return add_primitive(parent, part_spec{shape, position, scale, c, {}, {}});
}

void set_model_color(object& root, const color& c) {
    for (auto* r : root.get_all_in_children<mesh_renderer>(true)) r->material().set_main_color(c);
}

}  // namespace engine
