#pragma once
// Private to the renderer: the procedural sky, drawn where the opaque meshes left the far
// plane. Its gradient, the glow round the sun, the haze and the clouds are baked per pixel into
// one picture of the dome whenever the sky or its haze changes, so a frame pays a texture
// lookup a pixel; the sun's (or moon's) disc and the stars come on top, sharp at any zoom.

#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/material.hpp"

namespace engine {

class camera;
struct sky_colors;

class sky_pass {
public:
    sky_pass() = default;
    sky_pass(const sky_pass&) = delete;
    sky_pass& operator=(const sky_pass&) = delete;
    ~sky_pass();

    bool init();
    // fog_density 0: no haze.
    void draw(const camera& cam, sky_preset kind, const color& fog_color, float fog_density);

private:
    struct shape {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    struct program {
        GLuint id = 0;
        GLint view_proj = -1, point_size = -1, extra = -1;  // extra: the disc's colour, the stars' level
    };
    struct bake_key {
        sky_preset kind = sky_preset::none;
        color fog;
        float density = -1;
        bool operator==(const bake_key&) const = default;
    };

    bool make_program(program& p, const char* label, const char* fragment, const char* extra);
    void bake(const sky_colors& s, const color& fog, float density);
    void place_disc(const sky_colors& s);
    void make_cloud_texture();
    void make_dome();
    void make_stars();

    program dome_program_, disc_program_, star_program_;
    GLuint bake_program_ = 0, picture_ = 0, picture_fbo_ = 0, clouds_ = 0, empty_vao_ = 0;
    struct {
        GLint size, lowest, zenith, horizon, ground, sun, sun_toward, sun_size, fog, cover, clouds;
    } bake_u_{};
    shape dome_, disc_, stars_;
    bake_key baked_;
    color disc_color_;
};

}  // namespace engine
