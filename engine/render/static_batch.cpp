#include "engine/render/static_batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/occlusion_field.hpp"

namespace engine {

namespace {

constexpr float buried = 0.05f;       // openness of a point inside a shape
constexpr float chunk = 128;          // metres across the patch of ground one batch covers
constexpr float spacing = 2.0f;       // metres between the shade's samples over a face
constexpr int max_samples = 8;        // along one side of a face
constexpr float tolerance = 0.1f;     // of openness a cut face may miss a sample by
constexpr float darkest = 0.4f;       // of the ambient light kept in the closest corner
constexpr float side_length = 1.2f;   // metres of a round shape's circumference a side
constexpr int min_sides = 8, max_sides = 18;
constexpr float ground_cell = 3.0f;   // metres
constexpr float ground_reach = 1.5f;  // metres around a shape's foot its shade may fall
constexpr float ground_lift = 0.015f; // metres over the slab
// Lower or slimmer shapes (crates, logs, trunks, poles) leave the ground as it is: a forest's
// worth of shade would cost more triangles than the forest.
constexpr float ground_shade_height = 1.5f, ground_shade_width = 2.0f;
constexpr float ground_open = 0.9f;   // cells opener than this at every corner are left to the slab
// Beyond this from every eye a face takes its shade samples this much farther apart along its
// level axes: at that range such a cut would be a pixel or two and still cost its vertices. Up
// a wall the samples stay as near, and the ground keeps its grid: through the scope the shade
// at a wall's or a crate's foot reads at a hundred metres.
constexpr float far_shade = 70.0f, far_spacing = 1e6f;
constexpr float inf = std::numeric_limits<float>::infinity();

struct builder {
    mesh_data m;
    vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    std::unordered_map<long long, std::uint32_t> ground_corners;

    std::uint32_t vertex(const vec3& p, const vec3& n, vec2 uv, const color& c, float open) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.uvs.push_back(uv);
        m.colors.push_back(c);
        m.occlusion.push_back(std::max(open, darkest));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        return static_cast<std::uint32_t>(m.positions.size() - 1);
    }
    // Outward faces keep the winding the primitives have, whatever order the corners come in.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        vec3 e = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (dot(e, e) < 1e-14f) return;
        if (dot(e, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
        m.indices.insert(m.indices.end(), {a, b, c});
    }
    // A grid of rows x columns vertices, first index `first`, row-major.
    void grid(std::uint32_t first, std::size_t rows, std::size_t columns) {
        for (std::size_t j = 0; j + 1 < rows; ++j)
            for (std::size_t i = 0; i + 1 < columns; ++i) {
                auto a = first + static_cast<std::uint32_t>(j * columns + i);
                auto row = static_cast<std::uint32_t>(columns);
                triangle(a, a + 1, a + row + 1);
                triangle(a, a + row + 1, a + row);
            }
    }
};

using batch_key = std::tuple<std::uint32_t, int, int, int>;  // texture, layer, patch x, patch z

struct batches {
    std::map<batch_key, builder> by_key;
    builder& at(name_id texture, int layer, const vec3& where) {
        return by_key[{texture.value, layer, static_cast<int>(std::floor(where.x / chunk)),
                       static_cast<int>(std::floor(where.z / chunk))}];
    }
};

// Sample positions over [-1, 1] about `length` metres apart, with `extra` cuts among them.
std::vector<float> samples(float length, std::vector<float> extra, bool far = false) {
    int n = std::clamp(static_cast<int>(std::ceil(length / (far ? far_spacing : spacing))), 1, max_samples);
    for (int i = 0; i <= n; ++i) extra.push_back(-1 + 2 * static_cast<float>(i) / static_cast<float>(n));
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end(), [](float a, float b) { return b - a < 1e-3f; }), extra.end());
    return extra;
}

// The samples to keep along one axis so that, in every row, a straight line between kept
// neighbours passes within the tolerance of each sample dropped.
std::vector<std::size_t> keep(const std::vector<float>& at, std::size_t rows, const std::function<float(std::size_t, std::size_t)>& value) {
    auto fits = [&](std::size_t s, std::size_t e) {
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t i = s + 1; i < e; ++i) {
                float t = (at[i] - at[s]) / (at[e] - at[s]);
                if (std::fabs(value(r, s) + (value(r, e) - value(r, s)) * t - value(r, i)) > tolerance) return false;
            }
        return true;
    };
    std::vector<std::size_t> kept{0};
    for (std::size_t start = 0; start + 1 < at.size();) {
        std::size_t end = start + 1;
        while (end + 1 < at.size() && fits(start, end + 1)) ++end;
        kept.push_back(end);
        start = end;
    }
    return kept;
}

// A face whose every sample lies inside other shapes (a foot on the ground, a side against a
// wall) is never seen: it is left out.
bool hidden(const std::vector<float>& open) {
    return std::all_of(open.begin(), open.end(), [](float o) { return o < buried; });
}

vec3 axis_scale(const mat4& m) {
    return {length(m.transform_vector({1, 0, 0})), length(m.transform_vector({0, 1, 0})), length(m.transform_vector({0, 0, 1}))};
}

// Cuts along the axis `along` (half extent, world) where neighbours start or end in height.
std::vector<float> level_cuts(const occlusion_field& field, const occlusion_field::bounds& b, const vec3& centre,
                              const vec3& along, const vec3& across) {
    std::vector<float> cuts;
    if (std::fabs(along.y) < 1e-4f || std::fabs(across.y) > 1e-4f * length(across)) return cuts;
    for (float y : field.levels_near(b))
        if (float t = (y - centre.y) / along.y; t > -1 && t < 1) cuts.push_back(t);
    return cuts;
}

occlusion_field::bounds bounds_of(std::initializer_list<vec3> points);

occlusion_field::bounds part_bounds(const static_part& p) {
    const float h = p.shape == primitive::cylinder ? 1.0f : 0.5f;
    const mat4& m = p.transform;
    return bounds_of({m.transform_point({-0.5f, -h, -0.5f}), m.transform_point({0.5f, -h, -0.5f}), m.transform_point({-0.5f, h, -0.5f}),
                      m.transform_point({0.5f, h, -0.5f}), m.transform_point({-0.5f, -h, 0.5f}), m.transform_point({0.5f, -h, 0.5f}),
                      m.transform_point({-0.5f, h, 0.5f}), m.transform_point({0.5f, h, 0.5f})});
}

// Whether a face's axis runs level: the shade changes slowly along it (it is up a wall that
// the shade falls fastest, toward the foot).
bool level(const vec3& along) { return std::fabs(along.y) < 1e-3f * length(along); }

// Whether every eye is farther than `far_shade` from the box (no eyes: every part is near).
bool far_from(const occlusion_field::bounds& b, const std::vector<vec3>& eyes) {
    if (eyes.empty()) return false;
    for (const vec3& e : eyes) {
        vec3 d{std::max({b.lo.x - e.x, 0.0f, e.x - b.hi.x}), std::max({b.lo.y - e.y, 0.0f, e.y - b.hi.y}),
               std::max({b.lo.z - e.z, 0.0f, e.z - b.hi.z})};
        if (dot(d, d) <= far_shade * far_shade) return false;
    }
    return true;
}

occlusion_field::bounds bounds_of(std::initializer_list<vec3> points) {
    occlusion_field::bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const vec3& p : points) {
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

// One face of the unit box: centre c, half axes u and v, normal n (the box's own space).
void add_box_face(builder& out, const static_part& part, const occlusion_field& field, const vec3& c, const vec3& u,
                  const vec3& v, const vec3& n, bool far) {
    const mat4& m = part.transform;
    const vec3 centre = m.transform_point(c), along_u = m.transform_vector(u), along_v = m.transform_vector(v);
    const vec3 normal = normalize(m.transform_vector(n)), s = axis_scale(m);
    auto box = bounds_of({centre - along_u - along_v, centre + along_u - along_v, centre + along_u + along_v, centre - along_u + along_v});
    std::vector<float> as = samples(2 * length(along_u), level_cuts(field, box, centre, along_u, along_v), far && level(along_u));
    std::vector<float> bs = samples(2 * length(along_v), level_cuts(field, box, centre, along_v, along_u), far && level(along_v));
    std::vector<float> open(as.size() * bs.size());
    if (2 * std::max(length(along_u), length(along_v)) <= spacing) {
        // A small face (a window pane, a crate's side) takes one shade, from its middle.
        std::fill(open.begin(), open.end(), field.openness(centre, normal));
    } else {
        for (std::size_t j = 0; j < bs.size(); ++j)
            for (std::size_t i = 0; i < as.size(); ++i)
                open[j * as.size() + i] = field.openness(centre + along_u * as[i] + along_v * bs[j], normal);
    }
    if (hidden(open)) return;
    auto ka = keep(as, bs.size(), [&](std::size_t r, std::size_t i) { return open[r * as.size() + i]; });
    auto kb = keep(bs, as.size(), [&](std::size_t r, std::size_t j) { return open[j * as.size() + r]; });
    const auto first = static_cast<std::uint32_t>(out.m.positions.size());
    for (std::size_t j : kb)
        for (std::size_t i : ka) {
            vec3 local = c + u * as[i] + v * bs[j], p = scale(local, s);
            vec2 uv{(as[i] + 1) * 0.5f, (bs[j] + 1) * 0.5f};
            if (part.world_tile > 0) {
                vec2 metres = std::fabs(n.y) > 0.9f ? vec2{p.x, p.z} : (std::fabs(n.x) > std::fabs(n.z) ? vec2{p.z, p.y} : vec2{p.x, p.y});
                uv = {metres.x / part.world_tile, metres.y / part.world_tile};
            }
            out.vertex(m.transform_point(local), normal, uv, part.colour, open[j * as.size() + i]);
        }
    out.grid(first, kb.size(), ka.size());
}

void add_box(builder& out, const static_part& part, const occlusion_field& field, bool far) {
    const vec3 axes[3] = {vec3::right(), vec3::up(), vec3::forward()};
    for (int k = 0; k < 3; ++k)
        for (float sign : {1.0f, -1.0f}) {
            vec3 n = axes[k] * sign;
            add_box_face(out, part, field, n * 0.5f, axes[(k + 1) % 3] * 0.5f, axes[(k + 2) % 3] * 0.5f, n, far);
        }
}

void add_cylinder_side(builder& out, const static_part& part, const std::vector<float>& ys, const std::vector<float>& open, int sides);
void add_cylinder_cap(builder& out, const static_part& part, const occlusion_field& field, float y, int sides);

void add_cylinder(builder& out, const static_part& part, const occlusion_field& field, bool far) {
    const mat4& m = part.transform;
    const vec3 s = axis_scale(m), centre = m.transform_point({}), up = m.transform_vector({0, 1, 0});
    const int sides = std::clamp(static_cast<int>(std::lround(pi * std::max(s.x, s.z) / side_length)), min_sides, max_sides);
    const vec3 across = m.transform_vector({0.5f, 0, 0.5f});
    auto box = bounds_of({centre - up - across, centre + up + across});
    std::vector<float> ys = samples(2 * length(up), level_cuts(field, box, centre, up, {}), far && level(up));
    auto around = [&](int k) { return 2 * pi * static_cast<float>(k) / static_cast<float>(sides); };
    std::vector<float> open(ys.size() * static_cast<std::size_t>(sides));
    for (std::size_t j = 0; j < ys.size(); ++j)
        for (int k = 0; k < sides; ++k) {
            float a = around(k);
            vec3 local{0.5f * std::sin(a), ys[j], 0.5f * std::cos(a)};
            open[j * static_cast<std::size_t>(sides) + static_cast<std::size_t>(k)] =
                field.openness(m.transform_point(local), m.transform_vector({std::sin(a), 0, std::cos(a)}));
        }
    if (!hidden(open)) add_cylinder_side(out, part, ys, open, sides);
    for (float y : {1.0f, -1.0f}) add_cylinder_cap(out, part, field, y, sides);
}

void add_cylinder_side(builder& out, const static_part& part, const std::vector<float>& ys, const std::vector<float>& open, int sides) {
    const mat4& m = part.transform;
    const vec3 s = axis_scale(m);
    const auto columns = static_cast<std::size_t>(sides);
    auto around = [&](int k) { return 2 * pi * static_cast<float>(k) / static_cast<float>(sides); };
    auto kept = keep(ys, columns, [&](std::size_t r, std::size_t j) { return open[j * columns + r]; });
    const auto first = static_cast<std::uint32_t>(out.m.positions.size());
    for (std::size_t j : kept)
        for (int k = 0; k <= sides; ++k) {
            float a = around(k), u = static_cast<float>(k) / static_cast<float>(sides);
            vec3 local{0.5f * std::sin(a), ys[j], 0.5f * std::cos(a)};
            vec2 uv = part.world_tile > 0 ? vec2{u * pi * s.x / part.world_tile, ys[j] * s.y / part.world_tile} : vec2{u, (1 - ys[j]) * 0.5f};
            out.vertex(m.transform_point(local), normalize(m.transform_vector({std::sin(a), 0, std::cos(a)})), uv, part.colour,
                       open[j * columns + static_cast<std::size_t>(k % sides)]);
        }
    out.grid(first, kept.size(), columns + 1);
}

// The disc at the end y (1 or -1) of the unit cylinder: a hub and a ring.
void add_cylinder_cap(builder& out, const static_part& part, const occlusion_field& field, float y, int sides) {
    const mat4& m = part.transform;
    const vec3 s = axis_scale(m), normal = normalize(m.transform_vector({0, y, 0}));
    std::vector<vec3> local{{0, y, 0}};
    for (int k = 0; k < sides; ++k) {
        float a = 2 * pi * static_cast<float>(k) / static_cast<float>(sides);
        local.push_back({0.5f * std::sin(a), y, 0.5f * std::cos(a)});
    }
    std::vector<float> open;
    for (const vec3& l : local) open.push_back(field.openness(m.transform_point(l), normal));
    if (hidden(open)) return;
    const auto hub = static_cast<std::uint32_t>(out.m.positions.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        vec2 uv = part.world_tile > 0 ? vec2{local[i].x * s.x / part.world_tile, local[i].z * s.z / part.world_tile}
                                      : vec2{0.5f + local[i].x, 0.5f + local[i].z};
        out.vertex(m.transform_point(local[i]), normal, uv, part.colour, open[i]);
    }
    for (int k = 0; k < sides; ++k)
        out.triangle(hub, hub + 1 + static_cast<std::uint32_t>(k), hub + 1 + static_cast<std::uint32_t>((k + 1) % sides));
}

long long corner_key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }

bool covers(const ground_patch& g, float x, float z) {
    return std::fabs(x - g.top_centre.x) < g.size.x * 0.5f && std::fabs(z - g.top_centre.z) < g.size.y * 0.5f;
}

// The cells of `g` (1 m) within reach of a shape's foot or overhang, none covered by a later patch.
std::vector<std::pair<int, int>> shaded_cells(const std::vector<ground_patch>& grounds, std::size_t index,
                                              const std::vector<occlusion_field::bounds>& parts, float reach) {
    const ground_patch& g = grounds[index];
    const float top = g.top_centre.y, x0 = g.top_centre.x - g.size.x * 0.5f, z0 = g.top_centre.z - g.size.y * 0.5f;
    const int nx = static_cast<int>(g.size.x / ground_cell), nz = static_cast<int>(g.size.y / ground_cell);
    std::vector<std::pair<int, int>> cells;
    for (const auto& b : parts) {
        bool slight = b.hi.y - b.lo.y < ground_shade_height || std::max(b.hi.x - b.lo.x, b.hi.z - b.lo.z) < ground_shade_width;
        if (slight || b.lo.y > top + reach || b.hi.y < top - 0.5f) continue;
        int i0 = std::max(0, static_cast<int>(std::floor((b.lo.x - ground_reach - x0) / ground_cell)));
        int i1 = std::min(nx - 1, static_cast<int>(std::floor((b.hi.x + ground_reach - x0) / ground_cell)));
        int j0 = std::max(0, static_cast<int>(std::floor((b.lo.z - ground_reach - z0) / ground_cell)));
        int j1 = std::min(nz - 1, static_cast<int>(std::floor((b.hi.z + ground_reach - z0) / ground_cell)));
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) cells.emplace_back(i, j);
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    std::erase_if(cells, [&](const std::pair<int, int>& c) {
        float x = x0 + (static_cast<float>(c.first) + 0.5f) * ground_cell, z = z0 + (static_cast<float>(c.second) + 0.5f) * ground_cell;
        for (std::size_t later = index + 1; later < grounds.size(); ++later)
            if (covers(grounds[later], x, z)) return true;
        return false;
    });
    return cells;
}

void add_ground(batches& out, const std::vector<ground_patch>& grounds, std::size_t index,
                const std::vector<occlusion_field::bounds>& feet, const occlusion_field& field) {
    const ground_patch& g = grounds[index];
    const float top = g.top_centre.y, x0 = g.top_centre.x - g.size.x * 0.5f, z0 = g.top_centre.z - g.size.y * 0.5f;
    std::unordered_map<long long, float> open;
    auto corner = [&](int i, int j) {
        auto [it, fresh] = open.try_emplace(corner_key(i, j), 1.0f);
        if (fresh)
            it->second = field.openness({x0 + static_cast<float>(i) * ground_cell, top, z0 + static_cast<float>(j) * ground_cell}, vec3::up());
        return it->second;
    };
    for (auto [i, j] : shaded_cells(grounds, index, feet, field.reach())) {
        const int ci[4] = {i, i + 1, i + 1, i}, cj[4] = {j, j, j + 1, j + 1};
        float least = 1, most = 0;
        for (int k = 0; k < 4; ++k) {
            least = std::min(least, corner(ci[k], cj[k]));
            most = std::max(most, corner(ci[k], cj[k]));
        }
        if (least >= ground_open || most < buried) continue;  // open ground, or under a shape
        vec3 mid{x0 + (static_cast<float>(i) + 0.5f) * ground_cell, top, z0 + (static_cast<float>(j) + 0.5f) * ground_cell};
        builder& b = out.at(g.texture, g.layer, mid);
        std::uint32_t v[4];
        for (int k = 0; k < 4; ++k) {
            auto [it, fresh] = b.ground_corners.try_emplace(corner_key(ci[k], cj[k]), 0);
            if (fresh) {
                vec3 p{x0 + static_cast<float>(ci[k]) * ground_cell, top + ground_lift, z0 + static_cast<float>(cj[k]) * ground_cell};
                vec2 uv = g.world_tile > 0 ? vec2{(p.x - g.top_centre.x) / g.world_tile, (p.z - g.top_centre.z) / g.world_tile}
                                           : vec2{(p.x - x0) / g.size.x, (p.z - z0) / g.size.y};
                it->second = b.vertex(p, vec3::up(), uv, g.colour, corner(ci[k], cj[k]));
            }
            v[k] = it->second;
        }
        b.triangle(v[0], v[1], v[2]);
        b.triangle(v[0], v[2], v[3]);
    }
}

// The parts in the order they are best drawn in: nearest to an eye first.
std::vector<const static_part*> near_first(const std::vector<static_part>& parts, const std::vector<vec3>& eyes) {
    std::vector<std::pair<float, const static_part*>> by;
    for (const static_part& p : parts) {
        float d = 0;
        if (!eyes.empty()) {
            d = inf;
            for (const vec3& e : eyes) d = std::min(d, distance(e, p.transform.transform_point({})));
        }
        by.emplace_back(d, &p);
    }
    std::stable_sort(by.begin(), by.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const static_part*> out;
    for (const auto& [d, p] : by) out.push_back(p);
    return out;
}

}  // namespace

std::vector<static_batch> build_static_batches(const std::vector<static_part>& parts, const std::vector<ground_patch>& grounds,
                                               const occlusion_field& field, const std::vector<vec3>& eyes) {
    batches out;
    for (const static_part* part : near_first(parts, eyes)) {
        const static_part& p = *part;
        if (!p.drawn) continue;
        builder& b = out.at(p.texture, p.layer, p.transform.transform_point({}));
        const bool far = far_from(part_bounds(p), eyes);
        if (p.shape == primitive::cylinder) add_cylinder(b, p, field, far);
        else add_box(b, p, field, far);
    }
    std::vector<occlusion_field::bounds> feet;
    for (const static_part& p : parts) feet.push_back(part_bounds(p));
    for (std::size_t i = 0; i < grounds.size(); ++i) add_ground(out, grounds, i, feet, field);
    std::vector<static_batch> result;
    for (auto& [key, b] : out.by_key) {
        if (b.m.indices.empty()) continue;
        static_batch s{name_id{std::get<0>(key)}, std::get<1>(key), (b.lo + b.hi) * 0.5f, std::move(b.m)};
        for (vec3& p : s.mesh.positions) p = p - s.origin;
        result.push_back(std::move(s));
    }
    return result;
}

}  // namespace engine
