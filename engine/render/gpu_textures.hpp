#pragma once
// Private to the renderer: GL textures for the render assets' textures, uploaded on first use
// and again when the asset is replaced.

#include <unordered_map>
#include <unordered_set>

#include "engine/core/names.hpp"
#include "engine/render/gl_program.hpp"

namespace engine {

class render_assets;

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
