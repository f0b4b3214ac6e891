#pragma once
// Private to the renderer: what one camera sees — the meshes, batched by mesh and texture,
// and the procedural sky where they leave the far plane and drawn instanced (one upload of per-instance data per camera).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/sky_pass.hpp"

namespace engine {

class camera;
class material;
class mesh_renderer;
class render_assets;
class gpu_textures;
struct render_stats;
struct mesh_data;

struct scene_lighting {
    color ambient;
    color light;
    vec3 light_dir;  // the way the light travels
    bool fog = false;
    color fog_color;
    float fog_density = 0;
    float foot_shade = 0;
};

class scene_pass {
public:
    scene_pass() = default;
    scene_pass(const scene_pass&) = delete;
    scene_pass& operator=(const scene_pass&) = delete;
    ~scene_pass();

    bool init();
    // Opaque meshes, then the sky (when given) where they left the far plane, then the
    // transparent meshes back to front.
    void draw(const camera& cam, const std::vector<mesh_renderer*>& renderers, const material* sky,
              const scene_lighting& light, const render_assets* assets, gpu_textures& textures, render_stats& stats);
    // The same in two steps: what the camera sees, gathered, with a number standing for the
    // picture it makes (the same number, the same pixels); then that drawn.
    std::uint64_t prepare(const camera& cam, const std::vector<mesh_renderer*>& renderers, const material* sky,
                          const scene_lighting& light, const render_assets* assets, gpu_textures& textures, render_stats& stats);
    void draw_prepared(const camera& cam, const material* sky, const scene_lighting& light, render_stats& stats);

private:
    struct gpu_mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei index_count = 0;
        float radius = 0;
        float bottom = 0, height = 1;  // the mesh's extent in y, for the shade toward its foot
        mat4 bounds;                   // the unit box onto the mesh's bounds (its stand-in when tiny)
        bool round = false;            // normals off the three axes: tiled detail wraps around it
        bool baked = false;            // its own colours, shade and laid uv (merged scenery)
        unsigned version = 0;
    };
    enum class draw_order : std::uint8_t { merged, batched, backdrop };
    struct item {
        const gpu_mesh* mesh;
        GLuint texture;
        float world_tile;  // metres a repeat of a tiled texture; 0: the mesh's own coordinates
        std::uint32_t texture_version;
        float depth;
        mat4 model;
        color tint;
        draw_order order;
    };

    void draw_sky(const camera& cam, const material& sky, const scene_lighting& light);
    void upload(gpu_mesh& g, const mesh_data& m);
    const gpu_mesh* mesh_for(const mesh_renderer& r, const render_assets* assets);
    void collect(const camera& cam, const std::vector<mesh_renderer*>& renderers, const scene_lighting& light,
                 const render_assets* assets, gpu_textures& textures, render_stats& stats);
    void draw_runs(std::size_t first, std::size_t count, render_stats& stats);
    void bind_instances(std::size_t first_instance);

    // The plain and the textured mesh programs share the vertex shader and its uniforms.
    struct mesh_program {
        GLuint id = 0;
        GLint view_proj, camera_pos, light_dir, light_color, ambient, fog, texture, mesh_span, foot_shade, uv_tile;
    };
    bool make_mesh_program(mesh_program& p, const char* label, const char* fragment);
    void set_frame_uniforms(const mesh_program& p, const camera& cam, const scene_lighting& light);

    mesh_program plain_, textured_;
    float foot_shade_ = 0;
    GLuint instance_vbo_ = 0;
    sky_pass sky_;
    std::vector<gpu_mesh> primitives_;
    std::vector<gpu_mesh> coarse_primitives_;  // empty meshes where a primitive has no coarse form
    std::unordered_map<std::uint32_t, gpu_mesh> named_;
    std::vector<item> opaque_, transparent_;
    std::vector<float> instance_data_;
};

}  // namespace engine
