#pragma once
// How open the sky is over a point of the static scenery: the share of the hemisphere about its
// normal that no nearby shape hides within `reach` metres, nearer shapes hiding more. Worked
// out once when the scenery is built, along a fixed set of directions, so the same scenery
// always gets the same answer. Shapes are the built-in unit box and cylinder placed by a
// matrix (turned and stretched as drawn).

#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class occlusion_field {
public:
    explicit occlusion_field(float reach = 4.0f);

    void add_box(const mat4& unit_box_to_world);            // the unit box, 1 each way
    void add_cylinder(const mat4& unit_cylinder_to_world);  // 2 high and 1 across along y

    // 1: nothing near; toward 0: closed in on every side.
    float openness(const vec3& point, const vec3& normal) const;
    float reach() const { return reach_; }

    struct bounds {
        vec3 lo, hi;
    };
    // The heights inside [b.lo.y, b.hi.y] where a shape within reach of `b` starts or ends
    // (a ground's top, a crate's lid): where the shade on a face changes fastest.
    std::vector<float> levels_near(const bounds& b) const;

private:
    struct shape {
        mat4 to_local;
        bounds box;
        bool round;
    };
    struct nearby {
        const shape* s;
        vec3 origin;  // the query's point in the shape's own space
    };
    void add(const mat4& to_world, bool round);
    void gather(const vec3& point) const;  // the shapes within reach of `point` into near_
    template <class Fn>
    void for_each_in(const bounds& b, Fn fn) const;  // each shape binned about `b` (and the wide ones), once
    float first_hit(const vec3& dir) const;  // from the point gathered about

    float reach_;
    float cell_ = 8.0f;  // metres of the grid on the ground that finds nearby shapes
    std::vector<shape> shapes_;
    std::vector<int> wide_;  // shapes wider than a cell's worth: tested from everywhere
    std::unordered_map<long long, std::vector<int>> cells_;
    mutable std::vector<nearby> near_;
    mutable std::vector<unsigned> stamp_;
    mutable unsigned query_ = 0;
};

}  // namespace engine
