#pragma once
// Textures and meshes known by name, kept as plain pixel and vertex data. Content adds them
// (headless too); the renderer uploads each one the first time it draws it, and again after a
// replacement. A texture made in code may be added as its maker: its pixels are made the first
// time something asks for them, so a run that draws nothing never pays for them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/core/service.hpp"

namespace engine {

class world;

struct texture_data {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
    std::uint32_t version = 0;
    // Above 0: a surface detail laid on by world size, one repeat every this many metres of the
    // drawn shape whatever the mesh's own coordinates (mipmapped; sides a power of two).
    float world_tile = 0;
};

struct mesh_data {
    std::vector<vec3> positions;
    std::vector<vec3> normals;   // one per position
    std::vector<vec2> uvs;       // empty or one per position
    std::vector<std::uint32_t> indices;  // triangles
    std::uint32_t version = 0;
    // Baked meshes (merged scenery) carry per vertex their colour and how open the sky is over
    // them (1: open), and their uv as the texture is to be laid (no tiling by the drawn size).
    std::vector<color> colors;     // empty or one per position
    std::vector<float> occlusion;  // empty or one per position
    bool baked() const { return !colors.empty(); }
};

class render_assets : public service {
public:
    static render_assets& of(world& w);

    // Wrong sizes are a log line and leave any earlier texture or mesh of that name in place.
    bool add_texture(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba);
    bool add_tiled_texture(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba, float metres);
    // `make` returns width * height * 4 bytes; made pixels of another size are a log line, and
    // the texture is then missing.
    using texture_maker = std::function<std::vector<std::uint8_t>()>;
    bool add_texture(std::string_view name, int width, int height, texture_maker make);
    bool add_tiled_texture(std::string_view name, int width, int height, texture_maker make, float metres);
    bool load_texture(std::string_view name, const std::string& png_path);
    bool add_mesh(std::string_view name, mesh_data mesh);

    // Makes a texture added as its maker.
    const texture_data* texture(name_id name) const;
    // Whether a texture of that name was added, and its world tile (0 for none or a plain
    // texture), without making it.
    bool has_texture(name_id name) const;
    float world_tile(name_id name) const;
    const mesh_data* mesh(name_id name) const;

private:
    static bool tiled_size_ok(std::string_view name, int width, int height, float metres);

    // Made on first ask, from a const lookup: the pixels are what the texture always was.
    mutable std::unordered_map<std::uint32_t, texture_data> textures_;
    mutable std::unordered_map<std::uint32_t, texture_maker> makers_;
    std::unordered_map<std::uint32_t, mesh_data> meshes_;
    std::uint32_t next_version_ = 1;
};

}  // namespace engine
