#include "content/walkable_ground.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace content {

walkable_ground::walkable_ground(const environment_data& env) : env_(&env) {
    solids_.reserve(env.geometry.size());
    for (const static_shape& s : env.geometry)
        solids_.push_back({s.kind, s.size * 0.5f, s.position, engine::inverse(engine::euler(s.rotation))});
    join_islands();
}

bool walkable_ground::inside(const solid& s, const engine::vec3& p, float margin) const {
    engine::vec3 l = s.to_local * (p - s.centre);
    if (std::fabs(l.y) >= s.half.y) return false;
    if (s.kind == shape_kind::box) return std::fabs(l.x) < s.half.x + margin && std::fabs(l.z) < s.half.z + margin;
    float r = s.half.x + margin;
    return l.x * l.x + l.z * l.z < r * r;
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
