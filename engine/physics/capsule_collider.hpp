#pragma once
// A capsule along one of the object's axes (`axis` 0 X, 1 Y, 2 Z): `height` end to end, caps
// included, and `radius`. The height scales with that axis, the radius with the larger of the
// other two.

#include "engine/physics/collider.hpp"

namespace engine {

class capsule_collider : public collider_of<capsule_collider> {
public:
    static constexpr const char* type_name = "capsule_collider";

    capsule_collider() = default;
    capsule_collider(float radius_, float height_, int axis_ = 1, const vec3& center_ = {})
        : center(center_), radius(radius_), height(height_), axis(axis_) {}

    vec3 center{};
    float radius = 0.5f;
    float height = 2.0f;
    int axis = 1;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.axis = axis;
        return s;
    }
};

}  // namespace engine
