#pragma once
// The scope's range readout: while the scope is up, the distance in metres from the eye to what
// the crosshair's ray meets, on a label at the glass's edge, every frame; "---" when the ray
// meets nothing within the rifle's range.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class scope_range : public engine::behaviour_of<scope_range> {
public:
    static constexpr const char* type_name = "scope_range";
    static constexpr const char* nothing = "---";

    engine::ref<engine::text> readout;

    void update() override;

    // "412 m": whole metres, rounded; negative distances are nothing met.
    static std::string shown(float metres);
    // The distance the crosshair's ray meets something at now, or -1.
    static float measure(engine::world& w);
};

}  // namespace game
