/*
 * Fetches the world's settings, adding them on first use, and lets set_skybox store a copy of a
 * material only if it is a sky.
 */
#include "engine/render/render_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

render_settings& render_settings::of(world& w) {
    if (auto* s = w.service<render_settings>()) return *s;
    return w.add_service<render_settings>();
}

void render_settings::set_skybox(const material& sky) {
    if (!sky.is_sky()) {
        log("material \"" + sky.name + "\" is not a sky; the sky is unchanged");
        return;
    }
    skybox = sky;
}

}  // namespace engine
