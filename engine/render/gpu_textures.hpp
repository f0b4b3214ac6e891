#pragma once
// Private to the renderer: GL textures for the render assets' textures, uploaded on first use
// and again when the asset is replaced.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/names.hpp"
#include "engine/render/gl_program.hpp"

namespace engine {

class render_assets;

// Uploads `pixels` (rows of `width` x `height`, `channels` bytes a pixel: 1 for GL_R8, 4 for
// GL_RGBA8) to the bound texture with every mipmap level, each the average of four pixels of
// the one above: worked out here rather than by glGenerateMipmap, which a software rasteriser
// answers by compiling a drawing program of its own at start.
void upload_with_mipmaps(const std::uint8_t* pixels, int width, int height, int channels);

class gpu_textures {
public:
    gpu_textures() = default;
    gpu_textures(const gpu_textures&) = delete;
    gpu_textures& operator=(const gpu_textures&) = delete;
    ~gpu_textures();

    // The texture for `name`, or 0 when the assets have none (logged once per name).
    GLuint get(const render_assets* assets, name_id name);

private:
    struct entry { GLuint id = 0; unsigned version = 0; };
    std::unordered_map<std::uint32_t, entry> entries_;
    std::unordered_set<std::uint32_t> missing_logged_;
};

}  // namespace engine
