/*
 * Copies the circle's settings into the world's render settings when enabled, so a changed radius
 * or softness shows only after the next enabling; disabling clears just the flag.
 */
#include "rifle/scope_surround.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_settings.hpp"

namespace game {

void scope_surround::on_enable() {
    engine::screen_overlay& o = engine::render_settings::of(w()).overlay;
    o.enabled = true;
    o.center = {0.5f, 0.5f};
    o.radius = radius;
    o.softness = softness;
    o.surround = engine::color::black();
}

void scope_surround::on_disable() { engine::render_settings::of(w()).overlay.enabled = false; }

}  // namespace game
