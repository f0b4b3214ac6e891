#pragma once
// A box: `size` along the object's axes, centred at `center` (both scaled with the object).

#include "engine/physics/collider.hpp"

namespace engine {

class box_collider : public collider_of<box_collider> {
public:
    static constexpr const char* type_name = "box_collider";

    box_collider() = default;
    explicit box_collider(const vec3& size_, const vec3& center_ = {}) : center(center_), size(size_) {}

    vec3 center{};
    vec3 size{1, 1, 1};

    collider_shape shape() const override {
        collider_shape s;
        s.type = collider_shape::kind::box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace engine
