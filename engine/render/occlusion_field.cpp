/*
 * Answers how open the sky is at a point by casting a fixed fan of short rays at nearby boxes and
 * cylinders. Shapes are stored with an inverse matrix and a world box, and indexed in a grid on x
 * and z. A query collects candidates from the grid, keeps those within reach in near_, and
 * intersects each ray in the shape's own space. Queries are const but write near_, stamp_ and
 * query_, so queries on one field must run one at a time.
 */
#include "engine/render/occlusion_field.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int ray_count = 16;
constexpr float lift = 0.03f;      // metres off the surface a ray starts, clear of its own face
constexpr int wide_cells = 4;      // shapes wider than this many cells are not binned
constexpr float none = std::numeric_limits<float>::infinity();

// Directions about +z spread so that each stands for an equal share of the cosine-weighted
// hemisphere (a spiral by the golden angle): their plain mean weighs the sky as a face sees it.
const std::array<vec3, ray_count>& hemisphere() {
    static const std::array<vec3, ray_count> dirs = [] {
        std::array<vec3, ray_count> d{};
        const float golden = pi * (3.0f - std::sqrt(5.0f));
        for (int i = 0; i < ray_count; ++i) {
            // Points spread evenly over the unit disc are lifted onto the hemisphere, which gives
            // the cosine weighting. Ray 0 has r = sqrt(0.5/16) = 0.18 and z = 0.98, nearly
            // straight up; ray 15 has r = 0.98 and z = 0.18, nearly level.
            float r = std::sqrt((static_cast<float>(i) + 0.5f) / ray_count), a = golden * static_cast<float>(i);
            d[static_cast<std::size_t>(i)] = {r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1 - r * r))};
        }
        return d;
    }();
    return dirs;
}

// x fills the upper 32 bits and z the lower; the unsigned cast keeps a negative z from spreading
// its sign bits over x.
long long cell_key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }

// Entry distance of a ray into the slab [lo, hi] along one axis, narrowed into [t0, t1].
bool clip_axis(float o, float d, float lo, float hi, float& t0, float& t1) {
    // A ray parallel to the slab is inside it for its whole length or not at all, and dividing by
    // d would blow up.
    if (std::fabs(d) < 1e-9f) return o >= lo && o <= hi;
    float a = (lo - o) / d, b = (hi - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

// The built-in cylinder's side, in its own space: x² + z² <= 0.25.
bool clip_round(const vec3& o, const vec3& d, float& t0, float& t1) {
    float a = d.x * d.x + d.z * d.z, b = 2 * (o.x * d.x + o.z * d.z), c = o.x * o.x + o.z * o.z - 0.25f;
    // The ray runs along the axis, so the quadratic has no roots to find: only the start point
    // decides.
    if (a < 1e-12f) return c <= 0;
    float disc = b * b - 4 * a * c;
    if (disc < 0) return false;
    float s = std::sqrt(disc);
    t0 = std::max(t0, (-b - s) / (2 * a));
    t1 = std::min(t1, (-b + s) / (2 * a));
    return t0 <= t1;
}

float distance_to(const occlusion_field::bounds& b, const vec3& p) {
    vec3 d{std::max({b.lo.x - p.x, 0.0f, p.x - b.hi.x}), std::max({b.lo.y - p.y, 0.0f, p.y - b.hi.y}),
           std::max({b.lo.z - p.z, 0.0f, p.z - b.hi.z})};
    return length(d);
}

}  // namespace

occlusion_field::occlusion_field(float reach) : reach_(reach) {}

void occlusion_field::add_box(const mat4& unit_box_to_world) { add(unit_box_to_world, false); }
void occlusion_field::add_cylinder(const mat4& unit_cylinder_to_world) { add(unit_cylinder_to_world, true); }

void occlusion_field::add(const mat4& to_world, bool round) {
    // The box starts inside out, so the first corner sets both ends.
    shape s{inverse(to_world), {{none, none, none}, {-none, -none, -none}}, round};
    const float half_height = round ? 1.0f : 0.5f;
    for (int i = 0; i < 8; ++i) {
        vec3 corner{i & 1 ? 0.5f : -0.5f, i & 2 ? half_height : -half_height, i & 4 ? 0.5f : -0.5f};
        vec3 p = to_world.transform_point(corner);
        s.box.lo = {std::min(s.box.lo.x, p.x), std::min(s.box.lo.y, p.y), std::min(s.box.lo.z, p.z)};
        s.box.hi = {std::max(s.box.hi.x, p.x), std::max(s.box.hi.y, p.y), std::max(s.box.hi.z, p.z)};
    }
    const int index = static_cast<int>(shapes_.size());
    shapes_.push_back(s);
    int x0 = static_cast<int>(std::floor(s.box.lo.x / cell_)), x1 = static_cast<int>(std::floor(s.box.hi.x / cell_));
    int z0 = static_cast<int>(std::floor(s.box.lo.z / cell_)), z1 = static_cast<int>(std::floor(s.box.hi.z / cell_));
    // With 8 m cells, a shape from x = 1 to 31 spans cells 0 to 3 and is binned; one reaching 33
    // touches cell 4 and goes to wide_, which saves filling many cells.
    if (x1 - x0 >= wide_cells || z1 - z0 >= wide_cells) {
        wide_.push_back(index);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) cells_[cell_key(x, z)].push_back(index);
}

// Hands out candidates only: a shape in a visited cell may still be out of reach, so callers test
// the distance themselves.
template <class Fn>
void occlusion_field::for_each_in(const bounds& b, Fn fn) const {
    // Shapes added since the last query get stamp 0, and query_ is raised before use. A shape
    // listed in several cells is stamped on its first visit and skipped after that.
    stamp_.resize(shapes_.size(), 0);
    ++query_;
    auto consider = [&](int i) {
        auto k = static_cast<std::size_t>(i);
        if (stamp_[k] == query_) return;
        stamp_[k] = query_;
        fn(shapes_[k], i);
    };
    for (int i : wide_) consider(i);
    int x0 = static_cast<int>(std::floor((b.lo.x - reach_) / cell_)), x1 = static_cast<int>(std::floor((b.hi.x + reach_) / cell_));
    int z0 = static_cast<int>(std::floor((b.lo.z - reach_) / cell_)), z1 = static_cast<int>(std::floor((b.hi.z + reach_) / cell_));
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
            if (auto it = cells_.find(cell_key(x, z)); it != cells_.end())
                for (int i : it->second) consider(i);
}

void occlusion_field::gather(const vec3& p) const {
    near_.clear();
    // The point is moved into each shape's space once here, then shared by every ray. The stored
    // pointers hold only until shapes_ grows, so each openness call gathers again.
    for_each_in({p, p}, [&](const shape& s, int) {
        if (distance_to(s.box, p) <= reach_) near_.push_back({&s, s.to_local.transform_point(p)});
    });
}

// Heights come back in ascending order with the ends of the span left out; two crates of equal
// height give the same value twice.
std::vector<float> occlusion_field::levels_near(const bounds& b) const {
    std::vector<float> out;
    for_each_in(b, [&](const shape& s, int) {
        for (float y : {s.box.lo.y, s.box.hi.y})
            if (y > b.lo.y && y < b.hi.y && s.box.lo.x <= b.hi.x + reach_ && s.box.hi.x >= b.lo.x - reach_ &&
                s.box.lo.z <= b.hi.z + reach_ && s.box.hi.z >= b.lo.z - reach_)
                out.push_back(y);
    });
    std::sort(out.begin(), out.end());
    return out;
}

float occlusion_field::first_hit(const vec3& dir) const {
    float nearest = none;
    for (const nearby& n : near_) {
        const shape& s = *n.s;
        // An affine map keeps the ray's parameter, so distances come back in metres.
        const vec3& o = n.origin;
        vec3 d = s.to_local.transform_vector(dir);
        // Starting at 0 means a ray that begins inside a shape hits at distance 0; ending at
        // reach_ drops farther hits.
        float t0 = 0, t1 = reach_;
        const float half_height = s.round ? 1.0f : 0.5f;
        bool hit = clip_axis(o.y, d.y, -half_height, half_height, t0, t1) &&
                   (s.round ? clip_round(o, d, t0, t1)
                            : clip_axis(o.x, d.x, -0.5f, 0.5f, t0, t1) && clip_axis(o.z, d.z, -0.5f, 0.5f, t0, t1));
        if (hit) nearest = std::min(nearest, t0);
    }
    return nearest;
}

float occlusion_field::openness(const vec3& point, const vec3& normal) const {
    vec3 n = normalize(normal);
    // The helper axis must not be parallel to n, or the cross product would vanish; a nearly
    // vertical normal takes right instead of up.
    vec3 t = normalize(cross(std::fabs(n.y) < 0.9f ? vec3::up() : vec3::right(), n)), b = cross(n, t);
    vec3 origin = point + n * lift;
    gather(origin);
    if (near_.empty()) return 1;
    float hidden = 0;
    for (const vec3& h : hemisphere()) {
        float d = first_hit(t * h.x + b * h.y + n * h.z);
        // A miss is infinite and adds nothing. With a reach of 4, a hit at 1 m adds 0.75; if it is
        // the only one of the 16 rays to hit, the result is 1 - 0.75/16 = 0.95.
        if (d < reach_) hidden += 1 - d / reach_;
    }
    return 1 - hidden / ray_count;
}

}  // namespace engine
