#pragma once
// The scene's sun: a colour and intensity shining along its object's forward axis. The first
// enabled one overrides the render settings' fallback sun.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class directional_light : public behaviour_of<directional_light> {
public:
    static constexpr const char* type_name = "directional_light";

    color light_color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;

    // The first enabled light in the world, or nullptr.
    static directional_light* find(const class world& w);
    vec3 direction() const;
};

}  // namespace engine
