/*
 * Turns the environment's shapes into solids, each with an inverse rotation and a bounding sphere,
 * and answers point and line queries against them and the ground slabs. Standing queries scan
 * slabs and solids in turn. A line of sight narrows in stages: the grid picks candidates near the
 * track, the sphere rejects distant ones, and an exact test in the shape's own frame decides. The
 * constructor prepares solids, islands and grid, which the queries then only read. Solids keep the
 * geometry's order, and sight_blocker's choice rests on it.
 */
#include "content/walkable_ground.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace content {

// Pointers to the environment and its shapes are kept, so it must outlive this object, and its
// geometry and ground lists must not change meanwhile.
walkable_ground::walkable_ground(const environment_data& env) : env_(&env) {
    solids_.reserve(env.geometry.size());
    for (const static_shape& s : env.geometry) {
        engine::vec3 half = s.size * 0.5f;
        // A hair wider than the shape, so rounding never drops a segment that meets it.
        float reach = engine::length(half) * 1.001f + 1e-3f;
        solids_.push_back({s.kind, half, s.position, engine::inverse(engine::euler(s.rotation)), &s, reach});
    }
    join_islands();
    build_sight_grid();
}

// In the shape's own frame a box is axis-aligned and a cylinder stands along y with half.x as its
// radius. The margin widens it sideways only: a box 2 wide with margin 0.3 reaches 1.3 from its
// centre, while its top and bottom stay put. Points on the surface are outside.
bool walkable_ground::inside(const solid& s, const engine::vec3& p, float margin) const {
    engine::vec3 l = s.to_local * (p - s.centre);
    if (std::fabs(l.y) >= s.half.y) return false;
    if (s.kind == shape_kind::box) return std::fabs(l.x) < s.half.x + margin && std::fabs(l.z) < s.half.z + margin;
    float r = s.half.x + margin;
    return l.x * l.x + l.z * l.z < r * r;
}

namespace {

constexpr int see_through_layer = 8;
constexpr int water_layer = 4;

// Narrows [t0, t1] to where a + t d lies strictly inside -half..half along one axis.
void clip_axis(float a, float d, float half, float& t0, float& t1) {
    // Parallel to the faces, the segment is between them for its whole length or not at all. The
    // callers' t0 starts at 0 and only grows, so t1 = -1 means empty.
    if (std::fabs(d) < 1e-9f) {
        if (std::fabs(a) >= half) t1 = -1;
        return;
    }
    // With a = -3, d = 6 and half = 1 the faces are met at t = 1/3 and 2/3; a negative d reverses
    // them, hence the swap.
    float ta = (-half - a) / d, tb = (half - a) / d;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
}

}  // namespace

bool walkable_ground::crossed_by(const solid& s, const engine::vec3& from, const engine::vec3& to) const {
    // Most shapes are far from a given line of sight: the sphere round them says so for a few
    // multiplications, before the exact test in the shape's own frame.
    engine::vec3 seg = to - from, off = s.centre - from;
    float along = engine::dot(seg, seg);
    // The point of the segment nearest the centre, held between its ends; equal ends give 0
    // instead of a division by zero.
    float t = along > 0 ? std::clamp(engine::dot(off, seg) / along, 0.0f, 1.0f) : 0.0f;
    engine::vec3 gap = off - seg * t;
    if (engine::dot(gap, gap) >= s.reach * s.reach) return false;
    engine::vec3 a = s.to_local * (from - s.centre);
    engine::vec3 d = s.to_local * (to - s.centre) - a;
    float t0 = 0, t1 = 1;
    clip_axis(a.y, d.y, s.half.y, t0, t1);
    if (t0 >= t1) return false;
    if (s.kind == shape_kind::box) {
        clip_axis(a.x, d.x, s.half.x, t0, t1);
        clip_axis(a.z, d.z, s.half.z, t0, t1);
        return t0 < t1;
    }
    // Where the segment is within the cylinder's radius of its axis: a quadratic in t.
    float qa = d.x * d.x + d.z * d.z, qb = 2 * (a.x * d.x + a.z * d.z);
    float qc = a.x * a.x + a.z * a.z - s.half.x * s.half.x;
    // Without sideways movement in the cylinder's frame the distance from the axis is constant, so
    // the start decides; the height is already clipped.
    if (qa < 1e-12f) return qc < 0;
    float disc = qb * qb - 4 * qa * qc;
    if (disc <= 0) return false;
    float root = std::sqrt(disc);
    return std::max(t0, (-qb - root) / (2 * qa)) < std::min(t1, (-qb + root) / (2 * qa));
}

namespace {

// Shapes turned down here stay out of the grid but remain in solids_, where body_clear and
// supported still count them.
bool hides(const static_shape& s) { return s.layer != see_through_layer && s.layer != water_layer; }

constexpr float sight_cell = 8;        // metres a side
constexpr int most_sight_cells = 256;  // a side; larger grounds get larger cells
// Each solid is filed a little wider than its sphere, so a track through a cell corner that
// rounding steps past still meets it in the neighbouring cell.
constexpr float sight_margin = 0.05f;

}  // namespace

void walkable_ground::build_sight_grid() {
    float lo_x = 0, lo_z = 0, hi_x = 0, hi_z = 0;
    bool any = false;
    for (const solid& s : solids_) {
        if (!hides(*s.shape)) continue;
        float r = s.reach + sight_margin;
        lo_x = any ? std::min(lo_x, s.centre.x - r) : s.centre.x - r;
        lo_z = any ? std::min(lo_z, s.centre.z - r) : s.centre.z - r;
        hi_x = any ? std::max(hi_x, s.centre.x + r) : s.centre.x + r;
        hi_z = any ? std::max(hi_z, s.centre.z + r) : s.centre.z + r;
        any = true;
    }
    if (!any) return;
    // Ground 2400 wide needs cells of 2400 / 256 = 9.375, while ground 1000 wide keeps cells of 8.
    float cell = std::max({sight_cell, (hi_x - lo_x) / most_sight_cells, (hi_z - lo_z) / most_sight_cells});
    grid_.x0 = lo_x;
    grid_.z0 = lo_z;
    grid_.nx = std::max(1, static_cast<int>(std::ceil((hi_x - lo_x) / cell)));
    grid_.nz = std::max(1, static_cast<int>(std::ceil((hi_z - lo_z) / cell)));
    grid_.cell = cell;
    auto index = [](float v, float v0, float size, int n) { return std::clamp(static_cast<int>(std::floor((v - v0) / size)), 0, n - 1); };
    // Counted first, then filed in the solids' order, so each cell's list is ascending.
    const std::size_t cells = static_cast<std::size_t>(grid_.nx) * static_cast<std::size_t>(grid_.nz);
    grid_.starts.assign(cells + 1, 0);
    auto each_cell = [&](const solid& s, auto&& visit) {
        float r = s.reach + sight_margin;
        int i0 = index(s.centre.x - r, lo_x, cell, grid_.nx), i1 = index(s.centre.x + r, lo_x, cell, grid_.nx);
        int j0 = index(s.centre.z - r, lo_z, cell, grid_.nz), j1 = index(s.centre.z + r, lo_z, cell, grid_.nz);
        for (int j = j0; j <= j1; ++j)
            for (int k = i0; k <= i1; ++k) visit(static_cast<std::size_t>(j) * static_cast<std::size_t>(grid_.nx) + static_cast<std::size_t>(k));
    };
    // Counts are stored one place to the right, so the running sum below turns them into start
    // offsets: counts 2, 0, 3 become 0, 2, 2, 5.
    for (const solid& s : solids_)
        if (hides(*s.shape)) each_cell(s, [&](std::size_t c) { ++grid_.starts[c + 1]; });
    for (std::size_t c = 0; c < cells; ++c) grid_.starts[c + 1] += grid_.starts[c];
    grid_.members.resize(grid_.starts[cells]);
    std::vector<std::uint32_t> filled(grid_.starts.begin(), grid_.starts.end() - 1);
    for (std::size_t i = 0; i < solids_.size(); ++i)
        if (hides(*solids_[i].shape)) each_cell(solids_[i], [&](std::size_t c) { grid_.members[filled[c]++] = static_cast<std::uint32_t>(i); });
}

void walkable_ground::sight_candidates(const engine::vec3& from, const engine::vec3& to, std::vector<std::uint32_t>& out) const {
    out.clear();
    // This also keeps a grid that was never sized, whose cell is 0, from the divisions below.
    if (grid_.members.empty()) return;
    const float cell = grid_.cell;
    const float w = static_cast<float>(grid_.nx) * cell, h = static_cast<float>(grid_.nz) * cell;
    // The track clipped to the grid: nothing that hides lies outside it.
    float ax = from.x - grid_.x0, az = from.z - grid_.z0, dx = to.x - from.x, dz = to.z - from.z;
    float t0 = 0, t1 = 1;
    auto clip = [&](float a, float d, float size) {
        if (std::fabs(d) < 1e-12f) {
            if (a < 0 || a > size) t1 = -1;
            return;
        }
        float ta = (0 - a) / d, tb = (size - a) / d;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    };
    clip(ax, dx, w);
    clip(az, dz, h);
    if (t0 > t1) return;
    auto cell_of = [&](float v, int n) { return std::clamp(static_cast<int>(std::floor(v / cell)), 0, n - 1); };
    float sx = ax + dx * t0, sz = az + dz * t0;
    int ix = cell_of(sx, grid_.nx), iz = cell_of(sz, grid_.nz);
    const int ex = cell_of(ax + dx * t1, grid_.nx), ez = cell_of(az + dz * t1, grid_.nz);
    // Cell by cell along the track (Amanatides and Woo), in parameter t of the whole segment.
    const int step_x = dx > 0 ? 1 : -1, step_z = dz > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // The t of the track's next cell border along each axis; delta is the t from one border to the
    // next. With cell 8, ax = 3, ix = 0 and dx = 20 the first crossing is at (8 - 3) / 20 = 0.25,
    // the next 0.4 later. Towards smaller x the border is the cell's own lower edge.
    float next_x = std::fabs(dx) < 1e-12f ? inf : ((static_cast<float>(ix + (dx > 0)) * cell) - ax) / dx;
    float next_z = std::fabs(dz) < 1e-12f ? inf : ((static_cast<float>(iz + (dz > 0)) * cell) - az) / dz;
    const float delta_x = std::fabs(dx) < 1e-12f ? inf : cell / std::fabs(dx);
    const float delta_z = std::fabs(dz) < 1e-12f ? inf : cell / std::fabs(dz);
    // A straight track enters at most nx + nz - 1 cells, so this count only matters if rounding
    // carries the walk past the end cell.
    for (int guard = grid_.nx + grid_.nz + 2; guard > 0; --guard) {
        const std::size_t c = static_cast<std::size_t>(iz) * static_cast<std::size_t>(grid_.nx) + static_cast<std::size_t>(ix);
        out.insert(out.end(), grid_.members.begin() + grid_.starts[c], grid_.members.begin() + grid_.starts[c + 1]);
        if (ix == ex && iz == ez) break;
        if (next_x < next_z) {
            ix += step_x;
            next_x += delta_x;
        } else {
            iz += step_z;
            next_z += delta_z;
        }
        if (ix < 0 || iz < 0 || ix >= grid_.nx || iz >= grid_.nz) break;
    }
    // A solid filed in several cells may be collected more than once; sorting restores the
    // geometry's order and puts repeats together for unique.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

const static_shape* walkable_ground::sight_blocker(const engine::vec3& from, const engine::vec3& to) const {
    // The first in the environment's own order, as a test of every shape would find it.
    thread_local std::vector<std::uint32_t> candidates;
    sight_candidates(from, to, candidates);
    for (std::uint32_t i : candidates)
        if (crossed_by(solids_[i], from, to)) return solids_[i].shape;
    return nullptr;
}

// The offset is turned into the slab's frame and compared with its half sizes, edges included. At
// yaw 90 lx is -dz and lz is dx, so a 10 by 4 slab reaches 5 along the world's z and 2 along x.
bool walkable_ground::on_slab(std::size_t i, const engine::vec3& p) const {
    const ground_slab& g = env_->ground[i];
    float a = g.yaw * engine::deg_to_rad;
    float dx = p.x - g.position.x, dz = p.z - g.position.z;
    float lx = dx * std::cos(a) - dz * std::sin(a);
    float lz = dx * std::sin(a) + dz * std::cos(a);
    return std::fabs(lx) <= g.size.x * 0.5f && std::fabs(lz) <= g.size.z * 0.5f &&
           std::fabs(p.y - g.top()) <= height_tolerance;
}

bool walkable_ground::on_ground(const engine::vec3& p) const {
    for (std::size_t i = 0; i < env_->ground.size(); ++i)
        if (on_slab(i, p)) return true;
    return false;
}

// The body is sampled at two heights against solids of whatever layer. A step whose top is less
// than 0.3 above p is not in the way.
bool walkable_ground::body_clear(const engine::vec3& p, float clearance) const {
    for (const solid& s : solids_)
        for (float h : {0.3f, 1.5f})
            if (inside(s, {p.x, p.y + h, p.z}, clearance)) return false;
    return true;
}

bool walkable_ground::supported(const engine::vec3& p) const {
    engine::vec3 below{p.x, p.y - 0.05f, p.z};
    return on_ground(p) || std::any_of(solids_.begin(), solids_.end(),
                                       [&](const solid& s) { return inside(s, below, 0); });
}

// The number is the index of one slab in the group, good for comparing points; values can have
// gaps. Where several slabs hold p, the first answers.
int walkable_ground::island_of(const engine::vec3& p) const {
    for (std::size_t i = 0; i < env_->ground.size(); ++i)
        if (on_slab(i, p)) return island_[i];
    return -1;
}

std::optional<float> walkable_ground::ground_height(float x, float z) const {
    std::optional<float> best;
    for (std::size_t i = 0; i < env_->ground.size(); ++i) {
        // Passing the slab's own top satisfies on_slab's height test and leaves just the
        // footprint, so a bridge over a road gives the bridge's height.
        float top = env_->ground[i].top();
        if (on_slab(i, {x, top, z}) && (!best || top > *best)) best = top;
    }
    return best;
}

// Slabs at the same height whose footprints touch (within half a metre) are one piece of ground.
void walkable_ground::join_islands() {
    const auto& ground = env_->ground;
    std::vector<int> parent(ground.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) i = parent[static_cast<std::size_t>(i)];
        return i;
    };
    struct box2 { float x0, x1, z0, z1; };
    std::vector<box2> foot;
    for (const ground_slab& g : ground) {
        float a = g.yaw * engine::deg_to_rad, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        // Half sizes of the world-aligned box round the turned slab, plus 0.5: a 10 by 10 slab at
        // 45 degrees gets about 7.07 + 0.5 = 7.57.
        float hx = 0.5f * (g.size.x * c + g.size.z * s) + 0.5f, hz = 0.5f * (g.size.x * s + g.size.z * c) + 0.5f;
        foot.push_back({g.position.x - hx, g.position.x + hx, g.position.z - hz, g.position.z + hz});
    }
    for (std::size_t i = 0; i < ground.size(); ++i)
        for (std::size_t j = i + 1; j < ground.size(); ++j) {
            bool touch = foot[i].x0 <= foot[j].x1 && foot[j].x0 <= foot[i].x1 && foot[i].z0 <= foot[j].z1 &&
                         foot[j].z0 <= foot[i].z1;
            // Joins chain: touching slabs with tops at 0, 0.2 and 0.4 form one island, though the
            // outer two differ by more than the tolerance.
            if (touch && std::fabs(ground[i].top() - ground[j].top()) <= height_tolerance)
                parent[static_cast<std::size_t>(root(static_cast<int>(i)))] = root(static_cast<int>(j));
        }
    island_.resize(ground.size());
    // Roots are read after all the joins, because a later join can give an earlier slab a new
    // root.
    for (std::size_t i = 0; i < ground.size(); ++i) island_[i] = root(static_cast<int>(i));
}

}  // namespace content
