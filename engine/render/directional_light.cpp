#include "engine/render/directional_light.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

directional_light* directional_light::find(const world& w) {
    // Asked every frame: the usual case, the first light enabled, stops at it without a list.
    if (auto* first = w.find_of_type<directional_light>(); first && first->enabled()) return first;
    for (auto* l : w.find_all_of_type<directional_light>())
        if (l->enabled()) return l;
    return nullptr;
}

vec3 directional_light::direction() const { return has_owner() ? owner().forward() : vec3::forward(); }

}  // namespace engine
