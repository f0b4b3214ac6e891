#pragma once
// The scope's marks for marksman ballistics: below the crosshair, one tick for each of the
// ranges of ballistics::holdover_ranges where a bullet fired now would land on a target that
// far (lower for the fall, aside for the wind), redrawn as the zoom and the heading change; and
// the crosswind as an arrow with its speed at the glass's top. Without the setting they are
// put away; without wind (mission 1) the arrow is.

#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Gun;
class GunHanddle;

class scope_holdover : public engine::behaviour_of<scope_holdover> {
public:
    static constexpr const char* type_name = "scope_holdover";

    std::vector<engine::handle> marks;  // one a range, in the order of holdover_ranges
    engine::ref<engine::text> wind_arrow;

    void start() override;
    void update() override;

    // Where the mark for a target `range` metres off sits, in canvas units from the middle of a
    // 720-high screen, for a view of `fov` degrees looking along `forward`.
    static engine::vec2 mark_at(float range, float fov, const engine::vec3& forward, const engine::vec3& wind);
    // "WIND 4 m/s >>", "<< WIND 3 m/s": the crosswind across a view along `forward`; empty when calm.
    static std::string arrow_for(const engine::vec3& forward, const engine::vec3& wind);

private:
    const Gun* gun() const;  // the player's active rifle
    engine::ref<GunHanddle> holder_;
};

}  // namespace game
