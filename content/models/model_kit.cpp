/*
 * Creates the child objects that models are assembled from, drawn or empty, and moves finished
 * models between layers.
 */
#include "content/models/model_kit.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/primitives.hpp"

namespace content {

engine::object& part(engine::object& parent, std::string name, engine::primitive shape, const engine::vec3& position,
                     const engine::vec3& scale, const engine::color& tint, const engine::vec3& euler_deg) {
    return engine::add_primitive(parent, engine::part_spec{shape, position, scale, tint, euler_deg, std::move(name)});
}

engine::object& pivot(engine::object& parent, std::string name, const engine::vec3& position,
                      const engine::vec3& euler_deg) {
    engine::object& p = parent.w().create(std::move(name), &parent);
    // The layer is copied once, at creation. If the parent changes layer later, this child stays
    // behind unless set_layer_recursive is used.
    p.set_layer(parent.layer());
    p.set_local_position(position);
    p.set_local_euler_angles(euler_deg);
    return p;
}

void set_layer_recursive(engine::object& root, int layer) {
    root.set_layer(layer);
    // Only children present now are reached; parts added afterwards need their own layer change.
    for (engine::object* c : root.children()) set_layer_recursive(*c, layer);
}

}  // namespace content
