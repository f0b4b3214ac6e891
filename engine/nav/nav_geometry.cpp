/*
 * Collects the triangles and volumes a mesh build starts from. The add functions append vertices
 * and number their indices from the list's size beforehand, so shapes can be added in any order
 * without disturbing earlier ones. Obstacle boxes also leave a volume, whose footprint is the
 * convex hull of the box's corners seen from above.
 */
#include "engine/nav/nav_geometry.hpp"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Positive when o, a, b turn left, zero when they lie on one line.
float cross_2d(const vec2& o, const vec2& a, const vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of a few points (monotone chain); collinear points are dropped.
std::vector<vec2> convex_hull(std::vector<vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](const vec2& a, const vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return pts;
    std::vector<vec2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (const auto& p : pts) {
        while (k >= 2 && cross_2d(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Walks back along the other side; lower keeps this pass from popping points the first one
    // settled. Its last step adds the starting point again, which resize(k - 1) drops. Points all
    // on one line leave just two corners.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross_2d(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull;
}

}  // namespace

void nav_triangles::add_triangle(const vec3& a, const vec3& b, const vec3& c) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void nav_triangles::add_quad(const vec3& a, const vec3& b, const vec3& c, const vec3& d) {
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both halves share the a to c diagonal and keep the winding of a, b, c, d.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void nav_geometry::add_ground(const vec3& center, const vec2& size) {
    float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // Listed so that the face points up: the edges (0, 0, 2hz) and (2hx, 0, 2hz) have a cross
    // product with y = 4 * hx * hz.
    walkable.add_quad(center + vec3{-hx, 0, -hz}, center + vec3{-hx, 0, hz}, center + vec3{hx, 0, hz},
                      center + vec3{hx, 0, -hz});
}

void nav_geometry::add_box(const vec3& center, const vec3& half_extents, nav_surface kind) {
    add_box(center, half_extents, quat::identity(), kind);
}

void nav_geometry::add_box(const vec3& center, const vec3& half_extents, const quat& rotation, nav_surface kind) {
    std::array<vec3, 8> c;
    for (int i = 0; i < 8; ++i) {
        vec3 local{(i & 1) ? half_extents.x : -half_extents.x, (i & 2) ? half_extents.y : -half_extents.y,
                   (i & 4) ? half_extents.z : -half_extents.z};
        c[static_cast<std::size_t>(i)] = center + rotation * local;
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z; every face points outward.
    nav_triangles& t = kind == nav_surface::walkable ? walkable : obstacles;
    t.add_quad(c[2], c[6], c[7], c[3]);  // top
    t.add_quad(c[0], c[1], c[5], c[4]);  // bottom
    t.add_quad(c[0], c[2], c[3], c[1]);  // -z
    t.add_quad(c[4], c[5], c[7], c[6]);  // +z
    t.add_quad(c[0], c[4], c[6], c[2]);  // -x
    t.add_quad(c[1], c[3], c[7], c[5]);  // +x
    // A walkable box stops here: a volume reaching its top would cut the platform away.
    if (kind != nav_surface::obstacle) return;

    nav_volume v;
    std::vector<vec2> flat;
    v.min_y = v.max_y = c[0].y;
    for (const auto& p : c) {
        flat.push_back({p.x, p.z});
        v.min_y = std::min(v.min_y, p.y);
        v.max_y = std::max(v.max_y, p.y);
    }
    // An unrotated box has pairs of corners with the same x and z, so the hull reduces its eight
    // points to four.
    v.footprint = convex_hull(std::move(flat));
    volumes.push_back(std::move(v));
}

void nav_geometry::add_triangles(const nav_triangles& t, nav_surface kind) {
    nav_triangles& dst = kind == nav_surface::walkable ? walkable : obstacles;
    int base = static_cast<int>(dst.vertices.size());
    dst.vertices.insert(dst.vertices.end(), t.vertices.begin(), t.vertices.end());
    // With four vertices already present, index 2 of t becomes 6.
    for (int i : t.indices) dst.indices.push_back(base + i);
}

void nav_geometry::clear() {
    walkable = {};
    obstacles = {};
    volumes.clear();
}

}  // namespace engine
