#pragma once
// A sphere of `radius` around `center`; the radius scales with the object's largest axis.

#include "engine/physics/collider.hpp"

namespace engine {

class sphere_collider : public collider_of<sphere_collider> {
public:
    static constexpr const char* type_name = "sphere_collider";

    sphere_collider() = default;
    explicit sphere_collider(float radius_, const vec3& center_ = {}) : center(center_), radius(radius_) {}

    vec3 center{};
    float radius = 0.5f;

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

}  // namespace engine
