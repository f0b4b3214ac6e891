#include "engine/render/gpu_textures.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/render_assets.hpp"

namespace engine {

gpu_textures::~gpu_textures() {
    for (auto& [name, e] : entries_) glDeleteTextures(1, &e.id);
}

GLuint gpu_textures::get(const render_assets* assets, name_id name) {
    const texture_data* t = assets ? assets->texture(name) : nullptr;
    if (!t) {
        if (missing_logged_.insert(name.value).second) log("texture not found: " + std::string(name_of(name)));
        return 0;
    }
    entry& e = entries_[name.value];
    if (e.id && e.version == t->version) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
    const bool tiled = t->world_tile > 0;
    // Tiled surfaces are seen from far off and at grazing angles: mipmaps keep them from
    // shimmering, and the nearest level (no blend between two) keeps them cheap.
    if (tiled) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    e.version = t->version;
    return e.id;
}

}  // namespace engine
