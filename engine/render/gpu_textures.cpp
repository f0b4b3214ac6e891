/*
 * Keeps one GL texture for each named asset and uploads it when first asked for or when the
 * asset's version changes. get() returns the cached id while the version matches; otherwise it
 * fills the same texture object again, with a mipmap chain if the asset is tiled. The destructor
 * deletes the textures, so the GL context must still be current then.
 */
#include "engine/render/gpu_textures.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/render_assets.hpp"

namespace engine {

gpu_textures::~gpu_textures() {
    for (auto& [name, e] : entries_) glDeleteTextures(1, &e.id);
}

// Fills the texture bound to GL_TEXTURE_2D. Both sizes must be at least 1, and channels 1 or 4, as
// any count but 1 is uploaded as RGBA.
void upload_with_mipmaps(const std::uint8_t* pixels, int width, int height, int channels) {
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> level(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels));
    for (int i = 0;; ++i) {
        glTexImage2D(GL_TEXTURE_2D, i, internal, width, height, 0, format, GL_UNSIGNED_BYTE, level.data());
        if (width == 1 && height == 1) break;
        // Halves down to 1x1, since a mipmapped texture is complete only with every level: 8x2
        // goes to 4x1, 2x1 and 1x1. A side already at 1 stays there, and at() repeats its only row
        // or column.
        int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        std::vector<std::uint8_t> next(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(channels));
        auto at = [&](int x, int y, int c) {
            x = std::min(x, width - 1);
            y = std::min(y, height - 1);
            return static_cast<int>(level[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < channels; ++c) {
                    // The mean of a 2x2 block, rounded to nearest: 10, 10, 11, 11 sum to 42 and
                    // give 44 / 4 = 11.
                    int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                    next[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
        level = std::move(next);
        width = w;
        height = h;
    }
}

GLuint gpu_textures::get(const render_assets* assets, name_id name) {
    const texture_data* t = assets ? assets->texture(name) : nullptr;
    if (!t) {
        // Logged once for each name, though a caller may ask every frame.
        if (missing_logged_.insert(name.value).second) log("texture not found: " + std::string(name_of(name)));
        return 0;
    }
    entry& e = entries_[name.value];
    if (e.id && e.version == t->version) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    const bool tiled = t->world_tile > 0;
    // Tiled surfaces are seen from far off and at grazing angles: mipmaps keep them from
    // shimmering, and the nearest level (no blend between two) keeps them cheap.
    if (tiled) {
        upload_with_mipmaps(t->rgba.data(), t->width, t->height, 4);
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
    }
    // An untiled texture has only level 0, so a mipmap filter would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tiled ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    e.version = t->version;
    return e.id;
}

}  // namespace engine
