#include "engine/render/mesh_renderer.hpp"

#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// The renderer's add and remove are idempotent, so a renderer made after this component
// was enabled (it adopts what exists) and a later disable agree.
void mesh_renderer::on_enable() {
    if (auto* r = w().service<renderer>()) r->add(*this);
}

void mesh_renderer::on_disable() {
    if (auto* r = w().service<renderer>()) r->remove(*this);
}

mesh_renderer::~mesh_renderer() {
    if (has_owner())
        if (auto* r = w().service<renderer>()) r->remove(*this);
}

}  // namespace engine
