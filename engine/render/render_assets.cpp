/*
 * Stores textures and meshes in maps keyed by interned name, refusing data whose sizes disagree
 * before anything is stored. A texture arrives as pixels, or as a maker that texture() runs at the
 * first lookup. The tiled forms add a plain texture and then set its tile size. Each accepted add
 * takes a new number from one shared counter, so a GPU copy can be compared with its source after
 * a replacement.
 */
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
    // The sides are widened before multiplying, so a large size can't overflow int and pass by
    // accident.
    if (name.empty() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("texture \"" + std::string(name) + "\" rejected: size does not match its pixels");
        return false;
    }
    std::uint32_t id = intern(name).value;
    textures_[id] = {width, height, std::move(rgba), next_version_++};
    // A maker left from an earlier add under this name would overwrite these pixels at the next
    // lookup.
    makers_.erase(id);
    return true;
}

bool render_assets::tiled_size_ok(std::string_view name, int width, int height, float metres) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    bool power_of_two = width > 0 && height > 0 && (width & (width - 1)) == 0 && (height & (height - 1)) == 0;
    if (power_of_two && metres > 0) return true;
    log("texture \"" + std::string(name) + "\" rejected: a tiled texture wants sides of a power of two and a tile size");
    return false;
}

bool render_assets::add_tiled_texture(std::string_view name, int width, int height, std::vector<std::uint8_t> rgba,
                                      float metres) {
    // The tile check comes first, so a refusal leaves the stored texture untouched.
    if (!tiled_size_ok(name, width, height, metres) || !add_texture(name, width, height, std::move(rgba))) return false;
    // add_texture has just put the tile size back to 0, so it is set afterwards.
    textures_[intern(name).value].world_tile = metres;
    return true;
}

bool render_assets::add_texture(std::string_view name, int width, int height, texture_maker make) {
    if (name.empty() || width <= 0 || height <= 0 || !make) {
        log("texture \"" + std::string(name) + "\" rejected: no size or nothing to make it");
        return false;
    }
    std::uint32_t id = intern(name).value;
    textures_[id] = {width, height, {}, next_version_++};
    // While this entry stands, texture() knows that the empty pixels are still to be made.
    makers_[id] = std::move(make);
    return true;
}

bool render_assets::add_tiled_texture(std::string_view name, int width, int height, texture_maker make, float metres) {
    if (!tiled_size_ok(name, width, height, metres) || !add_texture(name, width, height, std::move(make))) return false;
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
    // The uvs, colours and occlusion may be left out, but a partial list is refused. An empty
    // index list passes, as 0 % 3 is 0.
    bool ok = !name.empty() && !mesh.positions.empty() && mesh.normals.size() == mesh.positions.size() &&
              (mesh.uvs.empty() || mesh.uvs.size() == mesh.positions.size()) && mesh.indices.size() % 3 == 0 &&
              (mesh.colors.empty() || mesh.colors.size() == mesh.positions.size()) &&
              (mesh.occlusion.empty() || mesh.occlusion.size() == mesh.positions.size());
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
    if (it == textures_.end()) return nullptr;
    auto maker = makers_.find(name.value);
    if (maker == makers_.end()) return &it->second;
    texture_data& t = it->second;
    t.rgba = maker->second();
    // The maker is dropped before the size is checked, so it runs once whether or not its pixels
    // fit.
    makers_.erase(maker);
    if (t.rgba.size() == static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4) return &t;
    log("texture \"" + std::string(name_of(name)) + "\" rejected: size does not match its pixels");
    // Without the entry later lookups return null at once, and has_texture turns false too.
    textures_.erase(it);
    return nullptr;
}

bool render_assets::has_texture(name_id name) const { return textures_.contains(name.value); }

float render_assets::world_tile(name_id name) const {
    auto it = textures_.find(name.value);
    return it == textures_.end() ? 0.0f : it->second.world_tile;
}

const mesh_data* render_assets::mesh(name_id name) const {
    auto it = meshes_.find(name.value);
    return it == meshes_.end() ? nullptr : &it->second;
}

}  // namespace engine
