/*
 * Turns collected geometry into a Detour navigation mesh through Recast's stages. The input is
 * checked first; then triangles are voxelised, filtered, cut by volumes and shrunk by the agent's
 * radius, and the remaining cells are grouped into regions, traced as contours and made into
 * polygons that Detour packs into a single tile. Each stage reads the results of earlier ones, so
 * the order is fixed. The first failure returns null with its reason in error, and the owning
 * pointers release the intermediate data.
 */
#include "engine/nav/nav_mesh_builder.hpp"

#include <Recast.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.hpp"

namespace engine::nav_detail {

void nav_mesh_deleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

namespace {

// Recast reports its own failures through the context; pass errors on to the engine log.
class recast_context : public rcContext {
public:
    recast_context() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) engine::log(std::string("navigation: recast: ") + msg);
    }
};

// Recast objects come from its own allocator, so each needs its matching free function instead of
// delete.
struct heightfield_deleter { void operator()(rcHeightfield* p) const { rcFreeHeightField(p); } };
struct compact_deleter { void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); } };
struct contours_deleter { void operator()(rcContourSet* p) const { rcFreeContourSet(p); } };
struct poly_mesh_deleter { void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); } };
struct detail_deleter { void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); } };

bool fail(std::string& error, const char* stage) {
    error = stage;
    return false;
}
nav_mesh_ptr failed(std::string& error, const char* stage) {
    error = stage;
    return nullptr;
}

// Poly flags: every polygon is ground an agent may walk; the default query filter needs one.
constexpr unsigned short walk_flag = 1;

rcConfig make_config(const nav_build_settings& s) {
    rcConfig c{};
    c.cs = s.cell_size;
    c.ch = s.cell_height;
    c.walkableSlopeAngle = s.agent_max_slope;
    // Height and radius round up and climb rounds down, so the voxel agent is no smaller and
    // climbs no higher than asked. The defaults give 2.0 / 0.2 = 10 cells of height, 0.4 / 0.2 = 2
    // of climb, and 0.5 / 0.3 = 1.67, hence 2 cells of radius.
    c.walkableHeight = static_cast<int>(std::ceil(s.agent_height / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agent_max_climb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / c.cs));
    c.maxEdgeLen = static_cast<int>(s.edge_max_length / c.cs);
    c.maxSimplificationError = s.edge_max_error;
    // The settings are widths in cells but Recast wants areas: 8 across is 64 cells, 20 across is
    // 400.
    c.minRegionArea = static_cast<int>(s.region_min_size * s.region_min_size);
    c.mergeRegionArea = static_cast<int>(s.region_merge_size * s.region_merge_size);
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The detail settings go from cells to metres: 6 cells of 0.3 m sample every 1.8 m. Distances
    // under 0.9 become 0, which turns sampling off.
    c.detailSampleDist = s.detail_sample_distance < 0.9f ? 0 : c.cs * s.detail_sample_distance;
    c.detailSampleMaxError = c.ch * s.detail_sample_max_error;
    return c;
}

bool usable_point(float x, float y, float z) {
    for (float v : {x, y, z})
        if (!(std::fabs(v) <= nav_max_coordinate)) return false;  // NaN fails too
    return true;
}

// Recast writes far outside its buffers for coordinates it cannot resolve: refuse them first.
bool coordinates_usable(const nav_geometry& g, std::string& error) {
    for (const nav_triangles* t : {&g.walkable, &g.obstacles})
        for (const vec3& p : t->vertices)
            if (!usable_point(p.x, p.y, p.z)) return fail(error, "a point lies out of range");
    // Footprint corners are x, z pairs, so p.y is the world z; each corner is tested at both
    // heights.
    for (const nav_volume& v : g.volumes)
        for (const vec2& p : v.footprint)
            if (!usable_point(p.x, v.min_y, p.y) || !usable_point(p.x, v.max_y, p.y))
                return fail(error, "a volume lies out of range");
    return true;
}

// The grid must fit in memory and the heights in a span's bits.
bool grid_usable(const rcConfig& c, std::string& error) {
    // A height span of 30 m in 0.2 m cells needs 150 layers. With 0.3 m cells, 8192 of them cover
    // about 2457 m a side.
    const double layers = std::ceil((c.bmax[1] - c.bmin[1]) / c.ch);
    if (c.width <= nav_max_grid_cells && c.height <= nav_max_grid_cells && layers < RC_SPAN_MAX_HEIGHT) return true;
    error = "the geometry is too large: " + std::to_string(c.width) + " by " + std::to_string(c.height) + " cells and " +
            std::to_string(static_cast<long long>(layers)) + " layers, at most " + std::to_string(nav_max_grid_cells) +
            " a side and " + std::to_string(RC_SPAN_MAX_HEIGHT - 1) + " layers";
    return false;
}

void fit_bounds(const nav_geometry& g, rcConfig& c) {
    const auto& v = g.walkable.vertices;
    rcCalcBounds(&v[0].x, static_cast<int>(v.size()), c.bmin, c.bmax);
    // Obstacles reaching above the ground still have to block agents walking below their top.
    for (const auto& p : g.obstacles.vertices) c.bmax[1] = std::max(c.bmax[1], p.y);
    // Voxel tops round up to the next cell: start the grid just under a cell below the lowest
    // ground so that level comes out at its true height instead of one cell above it.
    c.bmin[1] -= c.ch * 0.999f;
    // A cell of margin around the ground; it also keeps flat inputs (a lone wall) from making a
    // grid with no rows, which Recast cannot rasterize into.
    for (int axis : {0, 2}) {
        c.bmin[axis] -= c.cs;
        c.bmax[axis] += c.cs;
    }
    // Has to follow the last change to the bounds: ground 30 m wide in 0.3 m cells gives 30.6 /
    // 0.3 = 102 cells.
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
}

// Walkable triangles whose face points up within the slope limit; obstacles never walkable.
std::vector<unsigned char> walkable_areas(const nav_triangles& t, float max_slope) {
    // The y of a unit normal is the cosine of the slope. A 45 degree limit is about 0.707: flat
    // ground has 1 and passes, a 60 degree ramp has 0.5 and a ceiling is negative, so both stay
    // unwalkable.
    float min_up = std::cos(max_slope * deg_to_rad);
    std::vector<unsigned char> areas(t.triangle_count(), RC_NULL_AREA);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const vec3& a = t.vertices[static_cast<std::size_t>(t.indices[i * 3])];
        const vec3& b = t.vertices[static_cast<std::size_t>(t.indices[i * 3 + 1])];
        const vec3& c = t.vertices[static_cast<std::size_t>(t.indices[i * 3 + 2])];
        if (normalize(cross(b - a, c - a)).y > min_up) areas[i] = RC_WALKABLE_AREA;
    }
    return areas;
}

bool rasterize(recast_context& ctx, const nav_triangles& t, const std::vector<unsigned char>& areas,
               rcHeightfield& hf, int merge) {
    // No triangles counts as success; reading vertices[0] of an empty list would be out of bounds.
    if (t.indices.empty()) return true;
    // Where spans overlap and their tops lie within merge cells, the higher area value wins, so
    // walkable beats blocked.
    return rcRasterizeTriangles(&ctx, &t.vertices[0].x, static_cast<int>(t.vertices.size()), t.indices.data(),
                                areas.data(), static_cast<int>(t.triangle_count()), hf, merge);
}

void cut_volumes(recast_context& ctx, const nav_geometry& g, float climb, rcCompactHeightfield& chf) {
    std::vector<float> verts;
    for (const auto& v : g.volumes) {
        if (v.footprint.size() < 3) continue;
        verts.clear();
        // Only x and z of these points count; Recast takes the height range from the two separate
        // arguments.
        for (const auto& p : v.footprint) verts.insert(verts.end(), {p.x, v.min_y, p.y});
        // Ground a step below the volume's base is under it too.
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(v.footprint.size()), v.min_y - climb, v.max_y,
                             RC_NULL_AREA, chf);
    }
}

// Voxelise, filter, cut and erode: the walkable cells agents can stand on.
bool build_cells(recast_context& ctx, const nav_geometry& g, const rcConfig& c, rcCompactHeightfield& chf,
                 std::string& error) {
    // Needed only until the compact form is built, so it is freed on return.
    std::unique_ptr<rcHeightfield, heightfield_deleter> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
        return fail(error, "heightfield");
    auto walk_areas = walkable_areas(g.walkable, c.walkableSlopeAngle);
    std::vector<unsigned char> obstacle_areas(g.obstacles.triangle_count(), RC_NULL_AREA);
    if (!rasterize(ctx, g.walkable, walk_areas, *hf, c.walkableClimb) ||
        !rasterize(ctx, g.obstacles, obstacle_areas, *hf, c.walkableClimb))
        return fail(error, "rasterize");
    // The order matters: this filter makes low steps over walkable ground walkable again, and the
    // next two can then still reject them at ledges or under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, chf))
        return fail(error, "compact heightfield");
    // Converts the climb to metres, 2 cells of 0.2 m being 0.4. Cutting comes before eroding so
    // that agents keep their radius away from the holes too.
    cut_volumes(ctx, g, static_cast<float>(c.walkableClimb) * c.ch, chf);
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, chf)) return fail(error, "erode");
    return true;
}

bool build_regions(recast_context& ctx, const rcConfig& c, nav_partition p, rcCompactHeightfield& chf) {
    // The border size is 0 because the mesh is one tile with no neighbours. Monotone partitioning
    // needs no distance field, while watershed must have it built first.
    if (p == nav_partition::monotone) return rcBuildRegionsMonotone(&ctx, chf, 0, c.minRegionArea, c.mergeRegionArea);
    return rcBuildDistanceField(&ctx, chf) && rcBuildRegions(&ctx, chf, 0, c.minRegionArea, c.mergeRegionArea);
}

nav_mesh_ptr make_detour_mesh(const rcConfig& c, rcPolyMesh& pm, const rcPolyMeshDetail& dm, std::string& error) {
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = walk_flag;
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    // Detour wants metres, taken from the rounded cells: an agent radius of 0.5 becomes 2 * 0.3 =
    // 0.6.
    p.walkableHeight = static_cast<float>(c.walkableHeight) * c.ch;
    p.walkableRadius = static_cast<float>(c.walkableRadius) * c.cs;
    p.walkableClimb = static_cast<float>(c.walkableClimb) * c.ch;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return failed(error, "detour data");
    nav_mesh_ptr mesh(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands data to the mesh once init succeeds; on failure it still belongs to
    // this function, so it is freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return failed(error, "detour mesh");
    }
    return mesh;
}

}  // namespace

nav_mesh_ptr build_nav_mesh(const nav_geometry& g, const nav_build_settings& s, std::string& error) {
    if (g.empty()) return failed(error, "no walkable triangles");
    if (!coordinates_usable(g, error)) return nullptr;
    recast_context ctx;
    rcConfig c = make_config(s);
    // The grid size comes from these bounds and must be checked before memory is taken for it.
    fit_bounds(g, c);
    if (!grid_usable(c, error)) return nullptr;

    // Kept to the end, because the detail stage reads heights from it.
    std::unique_ptr<rcCompactHeightfield, compact_deleter> chf(rcAllocCompactHeightfield());
    if (!chf || !build_cells(ctx, g, c, *chf, error)) return nullptr;
    if (!build_regions(ctx, c, s.partition, *chf)) return failed(error, "regions");
    std::unique_ptr<rcContourSet, contours_deleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cset))
        return failed(error, "contours");
    std::unique_ptr<rcPolyMesh, poly_mesh_deleter> pm(rcAllocPolyMesh());
    if (!pm || !rcBuildPolyMesh(&ctx, *cset, c.maxVertsPerPoly, *pm)) return failed(error, "polygons");
    // Filters and erosion can leave no polygons: with a radius of 2 cells, a strip 3 cells wide
    // vanishes.
    if (pm->npolys == 0) return failed(error, "nothing walkable");
    std::unique_ptr<rcPolyMeshDetail, detail_deleter> dm(rcAllocPolyMeshDetail());
    if (!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm))
        return failed(error, "detail mesh");
    return make_detour_mesh(c, *pm, *dm, error);
}

}  // namespace engine::nav_detail
