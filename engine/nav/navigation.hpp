#pragma once
// The navigation service: builds one navigation mesh per environment (kept in memory under the
// environment's name, so placing the same environment again costs nothing, and with a cache
// folder on disk too, so the next start reads it instead of building it), answers position
// and path queries on the active mesh, and moves the agents of its crowd each frame in the
// navigation pass, by the game's frame time (agents freeze while the time scale is 0).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_geometry.hpp"

namespace engine {

class world;
class nav_agent;
namespace nav_detail {
class nav_mesh;
struct kept_file;
}  // namespace nav_detail

class navigation : public service {
public:
    static constexpr int default_max_agents = 256;
    static constexpr float max_agent_radius = 3.0f;

    explicit navigation(world& w, int max_agents = default_max_agents);
    navigation(const navigation&) = delete;
    navigation& operator=(const navigation&) = delete;
    ~navigation() override;

    // Builds the mesh of environment `key` unless it is cached already, and makes it the active
    // mesh. False (with a log line) when the geometry gives nothing walkable.
    bool build(std::string key, const nav_geometry& geometry, const nav_build_settings& settings = {});
    // Makes a cached mesh the active one; its crowd takes over every enabled agent.
    bool use(std::string_view key);
    bool has_mesh(std::string_view key) const;
    void forget(std::string_view key);
    const std::string& active_key() const;
    bool has_active_mesh() const;
    int build_count() const;  // meshes built, not counting reuse of cached ones
    double crowd_seconds() const;  // spent in Detour's crowd update so far (for benchmarks)
    // Meshes are kept in `folder`, one file each with a hash of what it was built from: a build
    // reads the file when the hash matches and builds (and writes) it otherwise. A folder that
    // cannot be written is a log line; the meshes are then built in memory.
    void set_cache_folder(std::filesystem::path folder);
    const std::filesystem::path& cache_folder() const;
    int load_count() const;  // meshes read from the cache folder

    // Queries on the active mesh.
    std::optional<vec3> sample_position(const vec3& p, float max_distance) const;
    bool on_mesh(const vec3& p, float tolerance) const;
    // Corners of the path, start and end included. False when either end is off the mesh or
    // the goal cannot be reached (then the corners lead as close as the mesh allows).
    bool calculate_path(const vec3& from, const vec3& to, std::vector<vec3>& corners) const;

    // Half size of the box searched for the mesh around destinations and agents' positions.
    vec3 search_extent{5, 5, 5};

    void advance() override;

private:
    friend class nav_agent;
    struct state;

    void attach(nav_agent& a);
    void detach(nav_agent& a);
    bool place(nav_agent& a, const vec3& near);
    void unplace(nav_agent& a);
    void rehome_agents();
    bool set_destination(nav_agent& a, const vec3& p);
    void reset_path(nav_agent& a);
    bool has_path(const nav_agent& a) const;
    bool path_pending(const nav_agent& a) const;
    float remaining_distance(const nav_agent& a) const;
    vec3 velocity(const nav_agent& a) const;
    void set_velocity(nav_agent& a, const vec3& v);
    std::optional<vec3> next_position(const nav_agent& a) const;
    bool warp(nav_agent& a, const vec3& p);
    void steer(nav_agent& a);
    std::unique_ptr<nav_detail::nav_mesh> kept_mesh(const std::string& key, const nav_detail::kept_file& file);
    std::unique_ptr<nav_detail::nav_mesh> built_mesh(const std::string& key, const nav_geometry& geometry,
                                                     const nav_build_settings& settings, const nav_detail::kept_file& file);
    void follow(nav_agent& a, float dt);

    world& w_;
    std::unique_ptr<state> s_;
};

}  // namespace engine
