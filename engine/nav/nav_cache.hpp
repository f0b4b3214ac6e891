#pragma once
// Private: navigation meshes kept on disk, one file per environment. A file holds the mesh's
// Detour data behind a header with a hash of the geometry and settings it was built from; one
// whose hash differs, or that is cut short or damaged, reads as absent and is built again.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/nav/nav_build_settings.hpp"
#include "engine/nav/nav_geometry.hpp"
#include "engine/nav/nav_mesh_builder.hpp"

namespace engine::nav_detail {

// What a mesh is built from, as one number: every vertex, index and volume, and the settings.
std::uint64_t source_hash(const nav_geometry& geometry, const nav_build_settings& settings);
// The file of environment `key` in `folder` (only letters, digits, '-' and '_' of the key
// reach the name; the rest become '_' and a hash of the whole key keeps names apart).
std::filesystem::path cache_file(const std::filesystem::path& folder, std::string_view key);
// Where a mesh is kept and the hash of what it is built from.
struct kept_file {
    std::filesystem::path path;
    std::uint64_t hash = 0;
};
// The mesh kept in the file when it was built from the same hash; null otherwise, with `why`
// saying what was wrong (empty when there is no file; `stale_file` when only the hash differs).
inline constexpr const char* stale_file = "built from other geometry";
nav_mesh_ptr load_mesh(const kept_file& file, std::string& why);
// Writes the mesh through a temporary file renamed into place, so a reader never sees half a
// file; false with `why` when the folder cannot take it.
bool save_mesh(const kept_file& file, const dtNavMesh& mesh, std::string& why);

}  // namespace engine::nav_detail
