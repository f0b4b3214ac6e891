/*
 * Keeps a mesh on disk as a fixed header followed by the raw bytes of its one Detour tile.
 * source_hash and cache_file supply the hash and path of the kept_file that save_mesh and
 * load_mesh both take. Loading tests the magic, the source hash and the length, then the hash of
 * the data, before Detour gets the bytes. Header and hashed values are taken as they lie in
 * memory, so byte order and struct layout are part of the format.
 */
#include "engine/nav/nav_cache.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine::nav_detail {

namespace {

constexpr char magic[8] = {'S', 'N', 'I', 'P', 'N', 'A', 'V', '1'};

struct file_header {
    char magic[8];
    std::uint64_t hash;       // of what the mesh was built from
    std::uint64_t size;       // bytes of Detour data after the header
    std::uint64_t data_hash;  // of those bytes: a damaged file is told from a good one
};

// FNV-1a, 64 bits, over the bytes of plain values.
class hasher {
public:
    // Works on the value's bytes in memory, so T must have no padding, whose bytes could differ
    // between equal values.
    template <class T> void add(const T& v) {
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof v; ++i) {
            h_ ^= p[i];
            h_ *= 1099511628211ull;
        }
    }
    template <class T> void add_all(const std::vector<T>& values) {
        // The count goes in first to mark where a list ends: without it, {1, 2} then {3} would
        // hash the same as {1} then {2, 3}.
        add(values.size());
        for (const T& v : values) add(v);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

void add_triangles(hasher& h, const nav_triangles& t) {
    h.add_all(t.vertices);
    h.add_all(t.indices);
}

std::uint64_t data_hash(const unsigned char* data, std::size_t size) {
    hasher h;
    for (std::size_t i = 0; i < size; ++i) h.add(data[i]);
    return h.value();
}

}  // namespace

std::uint64_t source_hash(const nav_geometry& g, const nav_build_settings& s) {
    hasher h;
    h.add(sizeof(file_header));  // the layout of the file itself
    add_triangles(h, g.walkable);
    add_triangles(h, g.obstacles);
    h.add(g.volumes.size());
    for (const nav_volume& v : g.volumes) {
        h.add_all(v.footprint);
        h.add(v.min_y);
        h.add(v.max_y);
    }
    // Listed by hand: a field added to nav_build_settings must be added here too, or changing it
    // would still load the old mesh.
    for (float f : {s.cell_size, s.cell_height, s.agent_height, s.agent_radius, s.agent_max_climb, s.agent_max_slope,
                    s.region_min_size, s.region_merge_size, s.edge_max_length, s.edge_max_error, s.detail_sample_distance,
                    s.detail_sample_max_error})
        h.add(f);
    h.add(static_cast<int>(s.partition));
    return h.value();
}

std::filesystem::path cache_file(const std::filesystem::path& folder, std::string_view key) {
    std::string name;
    for (char c : key) {
        // Slashes and dots become '_' as well, so a key cannot add folders to the path. The keys
        // "a/b" and "a b" both give a_b and differ only in the tail.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        name += plain ? c : '_';
    }
    hasher h;
    for (char c : key) h.add(c);
    // A dash, 16 hex digits and the terminator take 18 bytes.
    char tail[20];
    std::snprintf(tail, sizeof tail, "-%016llx", static_cast<unsigned long long>(h.value()));
    return folder / (name + tail + ".nav");
}

nav_mesh_ptr load_mesh(const kept_file& kept, std::string& why) {
    why.clear();
    const std::filesystem::path& file = kept.path;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    file_header head{};
    if (!in.read(reinterpret_cast<char*>(&head), sizeof head) || std::memcmp(head.magic, magic, sizeof magic) != 0) {
        why = "not a navigation file";
        return nullptr;
    }
    // Tested before the data, so a file left by changed geometry is reported as stale and its body
    // is not read.
    if (head.hash != kept.hash) {
        why = stale_file;
        return nullptr;
    }
    std::error_code ec;
    auto total = std::filesystem::file_size(file, ec);
    // The limit of 1 << 30 keeps the size within the int that dtAlloc and init take, and bounds
    // the allocation when the header is damaged.
    if (ec || total != sizeof head + head.size || head.size == 0 || head.size > (1u << 30)) {
        why = "cut short or too long";
        return nullptr;
    }
    // Comes from dtAlloc because DT_TILE_FREE_DATA below makes the mesh release it with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(head.size), DT_ALLOC_PERM));
    if (!data || !in.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(head.size))) {
        dtFree(data);
        why = "cannot be read";
        return nullptr;
    }
    if (data_hash(data, head.size) != head.data_hash) {
        dtFree(data);
        why = "damaged";
        return nullptr;
    }
    nav_mesh_ptr mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(head.size), DT_TILE_FREE_DATA))) {
        dtFree(data);  // init takes the data only when it succeeds
        why = "damaged";
        return nullptr;
    }
    return mesh;
}

bool save_mesh(const kept_file& kept, const dtNavMesh& mesh, std::string& why) {
    const std::filesystem::path& file = kept.path;
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->data || tile->dataSize <= 0) {
        why = "the mesh has no data";
        return false;
    }
    std::error_code ec;
    // The error is not tested here: if the folder is missing, the temporary file fails to open and
    // the flush below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // One temporary name per process: two games starting together never write one file.
    std::string name = file.filename().string();
    name.append(".").append(std::to_string(::getpid())).append(".part");
    // In the same folder as the final file, since a rename cannot cross file systems.
    const std::filesystem::path temp = file.parent_path() / name;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        file_header head{};
        std::memcpy(head.magic, magic, sizeof magic);
        head.hash = kept.hash;
        head.data_hash = data_hash(tile->data, tile->dataSize);
        head.size = static_cast<std::uint64_t>(tile->dataSize);
        out.write(reinterpret_cast<const char*>(&head), sizeof head);
        out.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // all.
        if (!out.flush()) {
            why = "cannot write " + temp.string();
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The text is put together before the remove, which overwrites ec.
        why = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::nav_detail
