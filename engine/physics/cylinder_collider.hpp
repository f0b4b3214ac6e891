#pragma once
// An upright cylinder along the object's Y axis: `height` end to end and `radius`, centred at
// `center`. The height scales with the object's Y, the radius with the larger of X and Z, so a
// round trunk or pillar stops exactly what its drawn cylinder covers, not the box around it.

#include "engine/physics/collider.hpp"

namespace engine {

class cylinder_collider : public collider_of<cylinder_collider> {
public:
    static constexpr const char* type_name = "cylinder_collider";

    cylinder_collider() = default;
    cylinder_collider(float radius_, float height_, const vec3& center_ = {})
        : center(center_), radius(radius_), height(height_) {}

    vec3 center{};
    float radius = 0.5f;
    float height = 2.0f;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::cylinder;
        s.center = center;
        s.radius = radius;
        s.height = height;
        return s;
    }
};

}  // namespace engine
