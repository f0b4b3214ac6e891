/*
 * Builds vertex and index data for the built-in shapes. Each shape function fills a builder
 * through its flat faces, grids, discs or revolved rings, and these all send their triangles
 * through builder::triangle, which settles the winding from the vertex normals. Flat and curved
 * parts do not share vertices, so edges between them stay sharp. The coarse variants run the same
 * functions with fewer segments and rings.
 */
#include "engine/render/primitive_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int round_segments = 18;
constexpr int coarse_segments = 8;  // seen from afar a few pixels across, the eye cannot tell
constexpr int tiled_box_cells = 12;

struct builder {
    mesh_data m;
    int segments = round_segments;
    // Positions, normals and uvs grow together, so one index serves all three.
    std::uint32_t vertex(vec3 p, vec3 n, vec2 uv) {
        m.positions.push_back(p);
        m.normals.push_back(normalize(n));
        m.uvs.push_back(uv);
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    }
    // Keeps the winding rule whatever order the corners come in.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The cross product's length is twice the triangle's area, so its square near zero means
        // two corners coincide or all three lie on a line.
        vec3 e = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (dot(e, e) < 1e-14f) return;  // degenerate (a pole)
        vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
        // The summed normals say which side is outward, so vertices need correct normals before
        // they are joined. For plane() the first triangle's cross product points along -Y against
        // an upward normal, so b and c are swapped.
        if (dot(e, n) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // Corners must be given in order around the rectangle, since both triangles share the diagonal
    // from a to c.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat rectangle centred at `centre` spanning `u` and `v` (half extents).
    void face(vec3 centre, vec3 u, vec3 v, vec3 n) {
        auto a = vertex(centre - u - v, n, {0, 0}), b = vertex(centre + u - v, n, {1, 0});
        auto c = vertex(centre + u + v, n, {1, 1}), d = vertex(centre - u + v, n, {0, 1});
        quad(a, b, c, d);
    }
    // The same rectangle cut into cells x cells quads.
    void face_grid(vec3 centre, vec3 u, vec3 v, vec3 n, int cells) {
        // Indices are offset by what the builder already holds, because a box adds its faces one
        // after another.
        auto first = static_cast<std::uint32_t>(m.positions.size());
        // Grid coordinates run from -1 to 1 in units of the half extents. With 12 cells the step
        // is 1/6, giving 13 x 13 = 169 vertices and 144 quads.
        const float step = 2.0f / static_cast<float>(cells);
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i) {
                float a = -1 + step * static_cast<float>(i), b = -1 + step * static_cast<float>(j);
                vertex(centre + u * a + v * b, n, {(a + 1) * 0.5f, (b + 1) * 0.5f});
            }
        const auto row = static_cast<std::uint32_t>(cells + 1);
        for (std::uint32_t j = 0; j + 1 < row; ++j)
            for (std::uint32_t i = 0; i + 1 < row; ++i) {
                std::uint32_t a = first + j * row + i;
                quad(a, a + 1, a + row + 1, a + row);
            }
    }
    // Rings of a surface of revolution about Y: ring i at height y[i] with radius r[i] and
    // normals from nrm(i, angle). Consecutive rings are joined.
    template <class RingFn>
    void revolve(int rings, RingFn ring) {
        std::uint32_t first = static_cast<std::uint32_t>(m.positions.size());
        const float n_seg = static_cast<float>(segments);
        // Each ring has segments + 1 vertices: the last repeats the first one's place but carries
        // u = 1 instead of 0, so a texture wraps without running backwards over the final strip.
        // At least two rings are needed, as v divides by rings - 1.
        for (int i = 0; i < rings; ++i)
            for (int s = 0; s <= segments; ++s) {
                float a = 2 * pi * static_cast<float>(s) / n_seg;
                auto [p, n] = ring(i, a);
                vertex(p, n, {static_cast<float>(s) / n_seg, static_cast<float>(i) / static_cast<float>(rings - 1)});
            }
        const auto row = static_cast<std::uint32_t>(segments + 1);
        for (int i = 0; i + 1 < rings; ++i)
            for (std::uint32_t s = 0; s + 1 < row; ++s) {
                std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + s;
                quad(a, a + 1, a + row + 1, a + row);
            }
    }
    void disc(float y, float radius, vec3 n) {
        auto centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
        std::uint32_t first = static_cast<std::uint32_t>(m.positions.size());
        const float n_seg = static_cast<float>(segments);
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * pi * static_cast<float>(s) / n_seg;
            vertex({radius * std::sin(a), y, radius * std::cos(a)}, n, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
        }
        // The fan can run the same way round for top and bottom discs, because triangle() turns it
        // to suit n.
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) triangle(centre, first + s, first + s + 1);
    }
};

// Angle 0 lies on +Z and grows toward +X; disc uses the same convention, so a cylinder's caps line
// up with its side.
vec3 around(float a, float radius, float y) { return {radius * std::sin(a), y, radius * std::cos(a)}; }

// A unit box; with cells > 1 its top face is a grid (see tiled_box).
mesh_data box(int cells = 1) {
    builder b;
    const vec3 axes[3] = {vec3::right(), vec3::up(), vec3::forward()};
    for (int k = 0; k < 3; ++k)
        for (float sign : {1.0f, -1.0f}) {
            // The other two axes span the face. For k = 1 the normal is up or down, u lies along
            // forward and v along right, each half a unit long.
            vec3 n = axes[k] * sign, u = axes[(k + 1) % 3] * 0.5f, v = axes[(k + 2) % 3] * 0.5f;
            if (cells > 1 && k == 1 && sign > 0) b.face_grid(n * 0.5f, u, v, n, cells);
            else b.face(n * 0.5f, u, v, n);
        }
    return b.m;
}

// A sphere of `radius` whose upper half is raised by `stretch` and lower half lowered by it.
mesh_data rounded(float radius, float stretch, int half_rings = 7, int segments = round_segments) {
    builder b;
    b.segments = segments;
    // With 7 half rings there are 16 rings, and rings 7 and 8 both sit on the equator. A capsule's
    // stretch of 0.5 pulls them apart to y = 0.5 and -0.5, which makes its straight side. For a
    // sphere they coincide, and triangle() drops the empty strip between them.
    b.revolve(2 * half_rings + 2, [&](int i, float a) {
        int k = i <= half_rings ? i : i - 1;  // the two middle rings share a latitude
        float lat = pi * 0.5f - pi * static_cast<float>(k) / (2 * half_rings);
        float y = radius * std::sin(lat), r = radius * std::cos(lat);
        float shift = i <= half_rings ? stretch : -stretch;
        vec3 n{std::cos(lat) * std::sin(a), std::sin(lat), std::cos(lat) * std::cos(a)};
        return std::pair{around(a, r, y + shift), n};
    });
    return b.m;
}

mesh_data cylinder(int segments = round_segments) {
    builder b;
    b.segments = segments;
    b.revolve(2, [](int i, float a) {
        return std::pair{around(a, 0.5f, i == 0 ? 1.0f : -1.0f), vec3{std::sin(a), 0, std::cos(a)}};
    });
    // The caps add their own rim vertices, whose vertical normals differ from the side's radial
    // ones.
    b.disc(1.0f, 0.5f, vec3::up());
    b.disc(-1.0f, 0.5f, -vec3::up());
    return b.m;
}

mesh_data plane() {
    builder b;
    b.face({}, vec3{5, 0, 0}, vec3{0, 0, 5}, vec3::up());
    return b.m;
}

mesh_data quad() {
    builder b;
    b.face({}, vec3{0.5f, 0, 0}, vec3{0, 0.5f, 0}, -vec3::forward());
    return b.m;
}

}  // namespace

mesh_data build_primitive_mesh(primitive p) {
    switch (p) {
        case primitive::cylinder: return cylinder();
        case primitive::capsule: return rounded(0.5f, 0.5f);
        case primitive::sphere: return rounded(0.5f, 0.0f);
        case primitive::plane: return plane();
        case primitive::quad: return quad();
        case primitive::tiled_box: return box(tiled_box_cells);
        // An out-of-range value, count included, also gets the plain box.
        case primitive::box:
        default: return box();
    }
}

// Keep this in step with the switch below, which hands back the full mesh for shapes not named
// here.
bool has_coarse_mesh(primitive p) { return p == primitive::cylinder || p == primitive::capsule || p == primitive::sphere; }

mesh_data build_coarse_primitive_mesh(primitive p) {
    switch (p) {
        case primitive::cylinder: return cylinder(coarse_segments);
        case primitive::capsule: return rounded(0.5f, 0.5f, 3, coarse_segments);
        case primitive::sphere: return rounded(0.5f, 0.0f, 3, coarse_segments);
        default: return build_primitive_mesh(p);
    }
}

// Measured from the origin rather than the middle of the vertices: the unit box gives sqrt(0.75) =
// 0.87, and an empty mesh gives 0.
float bounding_radius(const mesh_data& m) {
    float r = 0;
    for (const vec3& p : m.positions) r = std::max(r, length(p));
    return r;
}

}  // namespace engine
