/*
 * Answers nearest-point, path and length questions on one built mesh and makes its crowd on
 * demand. nearest() turns a world position into a polygon and a point on it; path() finds the
 * polygons between two such points, then pulls corners through them. If the query object can't be
 * set up, valid() is false, nearest() finds nothing and no crowd is made.
 */
#include "engine/nav/nav_mesh.hpp"

#include "engine/core/log.hpp"

namespace engine::nav_detail {

namespace {

// Limits how many nodes one search may use; a search that runs out ends in a partial path.
constexpr int query_nodes = 2048;

// Avoidance sampling of medium quality: agents steer around each other well enough, and a
// crowd update stays cheap on a phone.
void set_avoidance(dtCrowd& crowd) {
    // Must run after the crowd's init, which fills in the defaults these changes start from.
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &p);
}

}  // namespace

float polyline_length(const vec3& from, const float* pts, int count) {
    float len = 0;
    vec3 prev = from;
    // From the origin through (3, 0, 0) and (3, 0, 4) this gives 3 + 4 = 7.
    for (int i = 0; i < count; ++i) {
        vec3 p = to_vec3(pts + i * 3);
        len += distance(prev, p);
        prev = p;
    }
    return len;
}

nav_mesh::nav_mesh(nav_mesh_ptr mesh) : mesh_(std::move(mesh)) {
    dtNavMeshQuery* q = dtAllocNavMeshQuery();
    if (q && mesh_ && dtStatusSucceed(q->init(mesh_.get(), query_nodes))) query_ = q;
    else dtFreeNavMeshQuery(q);
}

nav_mesh::~nav_mesh() {
    // The crowd and the query refer to the mesh, and mesh_ is released only after this body ends.
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
}

std::optional<point_on_mesh> nav_mesh::nearest(const vec3& p, const vec3& half_extents) const {
    point_on_mesh out;
    float pt[3];
    // A search that finds nothing in the box still succeeds, with ref 0, hence the last test.
    if (!query_ || dtStatusFailed(query_->findNearestPoly(raw(p), raw(half_extents), &filter_, &out.ref, pt)) ||
        out.ref == 0)
        return std::nullopt;
    out.position = to_vec3(pt);
    return out;
}

bool nav_mesh::path(const point_on_mesh& from, const point_on_mesh& to, std::vector<vec3>& corners) const {
    corners.clear();
    dtPolyRef polys[max_path_polys];
    int npolys = 0;
    // Both ends must come from nearest(), since query_ is used without a test here.
    dtStatus st = query_->findPath(from.ref, to.ref, raw(from.position), raw(to.position), &filter_, polys, &npolys,
                                   max_path_polys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // A partial path ends at the reachable point closest to the goal.
    vec3 end = to.position;
    if (polys[npolys - 1] != to.ref) {
        float closest[3];
        query_->closestPointOnPoly(polys[npolys - 1], raw(to.position), closest, nullptr);
        end = to_vec3(closest);
    }
    float pts[max_path_polys * 3];
    int npts = 0;
    query_->findStraightPath(raw(from.position), raw(end), polys, npolys, pts, nullptr, nullptr, &npts,
                             max_path_polys);
    for (int i = 0; i < npts; ++i) corners.push_back(to_vec3(pts + i * 3));
    return polys[npolys - 1] == to.ref && !dtStatusDetail(st, DT_PARTIAL_RESULT);
}

float nav_mesh::straight_length(const vec3& from, const vec3& target, const dtPolyRef* polys, int count) const {
    if (!query_ || count <= 0) return distance(from, target);
    float pts[max_path_polys * 3];
    int npts = 0;
    query_->findStraightPath(raw(from), raw(target), polys, count, pts, nullptr, nullptr, &npts, max_path_polys);
    return polyline_length(from, pts, npts);
}

dtCrowd* nav_mesh::crowd(int max_agents, float max_agent_radius) {
    // The first success fixes the crowd's size and later arguments are ignored; a failed attempt
    // is tried again on the next call.
    if (crowd_ || !query_) return crowd_;
    dtCrowd* c = dtAllocCrowd();
    if (!c || !c->init(max_agents, max_agent_radius, mesh_.get())) {
        dtFreeCrowd(c);
        engine::log("navigation: the agent crowd could not be made");
        return nullptr;
    }
    set_avoidance(*c);
    crowd_ = c;
    return crowd_;
}

}  // namespace engine::nav_detail
