#include "content/walkable_ground.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace content {

walkable_ground::walkable_ground(const environment_data& env) : env_(&env) {
    solids_.reserve(env.geometry.size());
    for (const static_shape& s : env.geometry) {
        engine::vec3 half = s.size * 0.5f;
        // A hair wider than the shape, so rounding never drops a segment that meets it.
        float reach = engine::length(half) * 1.001f + 1e-3f;
        solids_.push_back({s.kind, half, s.position, engine::inverse(engine::euler(s.rotation)), &s, reach});
    }
    join_islands();
}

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
    if (std::fabs(d) < 1e-9f) {
        if (std::fabs(a) >= half) t1 = -1;
        return;
    }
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
    if (qa < 1e-12f) return qc < 0;
    float disc = qb * qb - 4 * qa * qc;
    if (disc <= 0) return false;
    float root = std::sqrt(disc);
    return std::max(t0, (-qb - root) / (2 * qa)) < std::min(t1, (-qb + root) / (2 * qa));
}

const static_shape* walkable_ground::sight_blocker(const engine::vec3& from, const engine::vec3& to) const {
    for (const solid& s : solids_)
        if (s.shape->layer != see_through_layer && s.shape->layer != water_layer && crossed_by(s, from, to))
            return s.shape;
    return nullptr;
}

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

int walkable_ground::island_of(const engine::vec3& p) const {
    for (std::size_t i = 0; i < env_->ground.size(); ++i)
        if (on_slab(i, p)) return island_[i];
    return -1;
}

std::optional<float> walkable_ground::ground_height(float x, float z) const {
    std::optional<float> best;
    for (std::size_t i = 0; i < env_->ground.size(); ++i) {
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
        float hx = 0.5f * (g.size.x * c + g.size.z * s) + 0.5f, hz = 0.5f * (g.size.x * s + g.size.z * c) + 0.5f;
        foot.push_back({g.position.x - hx, g.position.x + hx, g.position.z - hz, g.position.z + hz});
    }
    for (std::size_t i = 0; i < ground.size(); ++i)
        for (std::size_t j = i + 1; j < ground.size(); ++j) {
            bool touch = foot[i].x0 <= foot[j].x1 && foot[j].x0 <= foot[i].x1 && foot[i].z0 <= foot[j].z1 &&
                         foot[j].z0 <= foot[i].z1;
            if (touch && std::fabs(ground[i].top() - ground[j].top()) <= height_tolerance)
                parent[static_cast<std::size_t>(root(static_cast<int>(i)))] = root(static_cast<int>(j));
        }
    island_.resize(ground.size());
    for (std::size_t i = 0; i < ground.size(); ++i) island_[i] = root(static_cast<int>(i));
}

}  // namespace content
