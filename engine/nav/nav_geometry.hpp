#pragma once
// What a navigation mesh is built from: walkable triangles (ground, ramps, floors), obstacle
// triangles (walls, rocks: rasterized as blocking, never walkable) and solid volumes (convex
// footprints between two heights) that cut holes in the walkable area, e.g. crates and houses.

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class nav_surface { walkable, obstacle };

// A solid prism: everything walkable above its convex footprint between min_y and max_y is cut.
struct nav_volume {
    std::vector<vec2> footprint;  // x, z corners of a convex polygon, either winding
    float min_y = 0;
    float max_y = 0;
};

// Triangle a, b, c faces up when cross(b - a, c - a) points up; the helpers below make every
// face point outward.
struct nav_triangles {
    std::vector<vec3> vertices;
    std::vector<int> indices;  // three per triangle
    std::size_t triangle_count() const { return indices.size() / 3; }
    void add_triangle(const vec3& a, const vec3& b, const vec3& c);
    void add_quad(const vec3& a, const vec3& b, const vec3& c, const vec3& d);
};

class nav_geometry {
public:
    nav_triangles walkable;   // faces pointing up count where their slope allows
    nav_triangles obstacles;  // block agents wherever they stand
    std::vector<nav_volume> volumes;

    // A horizontal rectangle centred on `center`, `size.x` by `size.y` metres (x by z).
    void add_ground(const vec3& center, const vec2& size);
    // A box: as an obstacle it also cuts its footprint from the ground it stands on; as a
    // walkable box its top is a platform.
    void add_box(const vec3& center, const vec3& half_extents, nav_surface kind = nav_surface::obstacle);
    void add_box(const vec3& center, const vec3& half_extents, const quat& rotation,
                 nav_surface kind = nav_surface::obstacle);
    void add_volume(nav_volume v) { volumes.push_back(std::move(v)); }
    void add_triangles(const nav_triangles& t, nav_surface kind);

    bool empty() const { return walkable.indices.empty(); }
    void clear();
};

}  // namespace engine
