/*
 * Keeps one mesh per key and lets agents walk on the active one. build looks for the mesh in
 * memory, then in the cache folder, then makes it from the geometry, and ends in use, which
 * activates it. An agent's slot is an index in the active mesh's crowd, so agents are taken out
 * before that mesh is switched or dropped. Each advance steers the placed agents, updates the
 * crowd and has the agents follow the result.
 */
#include "engine/nav/navigation.hpp"

#include <chrono>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_cache.hpp"
#include "engine/nav/navigation_state.hpp"

namespace engine {

using nav_detail::nav_mesh;

navigation::navigation(world& w, int max_agents) : w_(w), s_(std::make_unique<state>()) {
    s_->max_agents = max_agents > 0 ? max_agents : default_max_agents;
}

navigation::~navigation() {
    // Agents can outlive the service; with nav null and slot -1 they hold no pointer to it and
    // report themselves off the mesh.
    for (nav_agent* a : s_->agents) {
        a->link_.nav = nullptr;
        a->link_.slot = -1;
    }
}

bool navigation::build(std::string key, const nav_geometry& geometry, const nav_build_settings& settings) {
    // A mesh already in memory is used without comparing geometry or settings, so new ones take
    // effect only after forget(key).
    if (!has_mesh(key)) {
        nav_detail::kept_file file;
        // Without a cache folder the path stays empty, which kept_mesh and built_mesh read as no
        // caching, and the geometry need not be hashed.
        if (!s_->cache_folder.empty())
            file = {nav_detail::cache_file(s_->cache_folder, key), nav_detail::source_hash(geometry, settings)};
        auto mesh = kept_mesh(key, file);
        if (!mesh) mesh = built_mesh(key, geometry, settings, file);
        // A failed build leaves the mesh that was active in place.
        if (!mesh) return false;
        s_->meshes.emplace(key, std::move(mesh));
    }
    return use(key);
}

std::unique_ptr<nav_mesh> navigation::kept_mesh(const std::string& key, const nav_detail::kept_file& file) {
    if (file.path.empty()) return nullptr;
    std::string why;
    auto loaded = nav_detail::load_mesh(file, why);
    auto mesh = loaded ? std::make_unique<nav_mesh>(std::move(loaded)) : nullptr;
    if (!mesh || !mesh->valid()) {
        // A mesh kept from other geometry is what an update of the level data leaves: routine,
        // so a debug line. A spoilt file is worth a warning.
        std::string line = "navigation: the kept mesh of \"" + key + "\" is " + why + "; it is built again";
        if (why == nav_detail::stale_file) log_debug(line);
        else if (!why.empty()) log(line);
        return nullptr;
    }
    ++s_->loads;
    return mesh;
}

std::unique_ptr<nav_mesh> navigation::built_mesh(const std::string& key, const nav_geometry& geometry,
                                                 const nav_build_settings& settings, const nav_detail::kept_file& file) {
    std::string error;
    auto built = nav_detail::build_nav_mesh(geometry, settings, error);
    // Saved before the move below hands the mesh over. A failed save costs only the cache: it is
    // logged once and the build goes on.
    if (built && !file.path.empty()) {
        std::string why;
        if (!nav_detail::save_mesh(file, *built, why) && !s_->told_cache_unwritable) {
            log("navigation: meshes cannot be kept in " + s_->cache_folder.string() + " (" + why + "); they are built in memory");
            s_->told_cache_unwritable = true;
        }
    }
    auto mesh = built ? std::make_unique<nav_mesh>(std::move(built)) : nullptr;
    if (!mesh || !mesh->valid()) {
        log("navigation: the mesh of \"" + key + "\" could not be built (" + (error.empty() ? "query" : error) + ")");
        return nullptr;
    }
    ++s_->builds;
    return mesh;
}

void navigation::set_cache_folder(std::filesystem::path folder) { s_->cache_folder = std::move(folder); }
const std::filesystem::path& navigation::cache_folder() const { return s_->cache_folder; }
int navigation::load_count() const { return s_->loads; }

bool navigation::use(std::string_view key) {
    auto it = s_->meshes.find(key);
    if (it == s_->meshes.end()) {
        log("navigation: no mesh was built for \"" + std::string(key) + "\"");
        return false;
    }
    // Agents keep their slots and paths when the mesh is already active.
    if (s_->active == it->second.get()) return true;
    // Done while the old mesh is still active, because the slots index its crowd.
    for (nav_agent* a : s_->agents) unplace(*a);
    s_->active = it->second.get();
    s_->active_key = it->first;
    rehome_agents();
    return true;
}

bool navigation::has_mesh(std::string_view key) const { return s_->meshes.find(key) != s_->meshes.end(); }

void navigation::forget(std::string_view key) {
    auto it = s_->meshes.find(key);
    if (it == s_->meshes.end()) return;
    if (s_->active == it->second.get()) {
        for (nav_agent* a : s_->agents) unplace(*a);
        // Cleared before the erase below destroys the mesh, or active would be left dangling.
        s_->active = nullptr;
        s_->active_key.clear();
    }
    s_->meshes.erase(it);
}

const std::string& navigation::active_key() const { return s_->active_key; }
bool navigation::has_active_mesh() const { return s_->active != nullptr; }
int navigation::build_count() const { return s_->builds; }
double navigation::crowd_seconds() const { return s_->crowd_seconds; }

std::optional<vec3> navigation::sample_position(const vec3& p, float max_distance) const {
    // Written as a negated test so that NaN is refused along with negative distances.
    if (!s_->active || !(max_distance >= 0)) return std::nullopt;
    auto hit = s_->active->nearest(p, vec3{max_distance, max_distance, max_distance});
    // The search box reaches further at its corners than max_distance. With 1, a point 0.9 off in
    // both x and z is inside the box but about 1.27 away, so it is refused.
    if (!hit || distance(hit->position, p) > max_distance) return std::nullopt;
    return hit->position;
}

bool navigation::on_mesh(const vec3& p, float tolerance) const { return sample_position(p, tolerance).has_value(); }

bool navigation::calculate_path(const vec3& from, const vec3& to, std::vector<vec3>& corners) const {
    corners.clear();
    if (!s_->active) {
        log("navigation: no active mesh to find a path on");
        return false;
    }
    auto a = s_->active->nearest(from, search_extent);
    auto b = s_->active->nearest(to, search_extent);
    // When either end has no mesh within search_extent, corners stays empty; when only part of the
    // way can be walked, it holds that part and the result is false.
    return a && b && s_->active->path(*a, *b, corners);
}

void navigation::advance() {
    dtCrowd* crowd = s_->crowd();
    float dt = w_.time().delta_time();
    if (!crowd || dt <= 0) return;
    for (nav_agent* a : s_->agents)
        if (a->link_.slot >= 0) steer(*a);
    // Only the crowd's own update is timed, without steer and follow; crowd_seconds is a running
    // total, not the time of one frame.
    auto t0 = std::chrono::steady_clock::now();
    crowd->update(dt, nullptr);
    s_->crowd_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (nav_agent* a : s_->agents)
        if (a->link_.slot >= 0) follow(*a, dt);
}

}  // namespace engine
