#include "engine/render/render_assets.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

#include "engine/render/png_file.hpp"

namespace engine {

render_assets& render_assets::of(world& w) {
    if (auto* s = w.service<render_assets>()) return *s;
    return w.add_service<render_assets>();
}

bool render_assets::add_texture(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba) {
    if (name.empty() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("texture \"" + std::string(name) + "\" rejected: size does not match its pixels");
        return false;
    }
    textures_[intern(name).value] = {width, height, std::move(rgba), next_version_++};
    return true;
}

bool render_assets::add_tiled_texture(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba,
                                      float metres) {
    bool power_of_two = width > 0 && height > 0 && (width & (width - 1)) == 0 && (height & (height - 1)) == 0;
    if (!power_of_two || metres <= 0) {
        log("texture \"" + std::string(name) + "\" rejected: a tiled texture wants sides of a power of two and a tile size");
        return false;
    }
    if (!add_texture(name, width, height, std::move(rgba))) return false;
    textures_[intern(name).value].world_tile = metres;
    return true;
}

bool render_assets::load_texture(std::string_view name, const std::string& png_path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!png::read(png_path, w, h, rgba)) {
        log("texture \"" + std::string(name) + "\": cannot read " + png_path);
        return false;
    }
    return add_texture(name, w, h, std::move(rgba));
}

bool render_assets::add_mesh(std::string_view name, mesh_data mesh) {
    bool ok = !name.empty() && !mesh.positions.empty() && mesh.normals.size() == mesh.positions.size() &&
              (mesh.uvs.empty() || mesh.uvs.size() == mesh.positions.size()) && mesh.indices.size() % 3 == 0;
    for (std::size_t i = 0; ok && i < mesh.indices.size(); ++i) ok = mesh.indices[i] < mesh.positions.size();
    if (!ok) {
        log("mesh \"" + std::string(name) + "\" rejected: inconsistent vertices or indices");
        return false;
    }
    mesh.version = next_version_++;
    meshes_[intern(name).value] = std::move(mesh);
    return true;
}

const texture_data* render_assets::texture(name_id name) const {
    auto it = textures_.find(name.value);
    return it == textures_.end() ? nullptr : &it->second;
}

const mesh_data* render_assets::mesh(name_id name) const {
    auto it = meshes_.find(name.value);
    return it == meshes_.end() ? nullptr : &it->second;
}

}  // namespace engine
