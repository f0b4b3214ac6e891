#include "engine/render/render_assets.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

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

bool render_assets::load_texture(std::string_view name, const std::string& png_path) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png_path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log("texture \"" + std::string(name) + "\": cannot read " + png_path);
        return false;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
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
