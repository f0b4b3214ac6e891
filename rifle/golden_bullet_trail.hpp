#pragma once
// The golden bullet's trail: a thin gold streak from where the bullet left the rifle to where it
// is now, so the kill-cam shows the whole line of the shot. Once the bullet has struck, the
// streak thins away over a moment of real time and is removed.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class golden_bullet_trail : public engine::behaviour_of<golden_bullet_trail> {
public:
    static constexpr const char* type_name = "golden_bullet_trail";

    float width = 0.025f;        // metres
    float fade_seconds = 0.8f;   // real time, after the strike

    void awake() override;
    void start() override;
    void update() override;

private:
    void stretch(const engine::vec3& to, float across);

    engine::handle bullet_;  // the trail's parent in the template: the bullet
    engine::vec3 from_{};
    float fade_left_ = 0;
};

}  // namespace game
