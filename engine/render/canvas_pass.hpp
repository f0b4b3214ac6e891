#pragma once
// Private to the renderer: the screen overlay and the canvas draw list, as batched quads in
// screen pixels (top-left origin).

#include <vector>

#include "engine/render/font_atlas.hpp"
#include "engine/render/gl_program.hpp"

namespace engine {

struct draw_list;
struct draw_command;
struct screen_overlay;
struct render_stats;
class render_assets;
class gpu_textures;

class canvas_pass {
public:
    explicit canvas_pass(font_atlas& fonts) : fonts_(fonts) {}
    // The pass holds raw GL names, so a copy would share them with the original.
    canvas_pass(const canvas_pass&) = delete;
    canvas_pass& operator=(const canvas_pass&) = delete;
    ~canvas_pass();

    bool init();
    void draw_overlay(const screen_overlay& o, int width, int height);
    void draw(const draw_list& list, int width, int height, const render_assets* assets, gpu_textures& textures,
              render_stats& stats);

private:
    // How a quad is painted: its colour and, for glyphs, the outline's colour and contour in the
    // distance field (0.5, the glyph's own, when there is none).
    struct paint {
        color fill, outline = color::clear();
        float reach = 0.5f;
    };
    struct vertex { float x, y, u, v; paint p; };
    // Images, distance-field text (plain and outlined) and flat colour each have a program of
    // their own: one shader that chose per pixel paid for all of them on every pixel.
    enum mode : int { image, text, outlined_text, flat, mode_count };
    struct batch { GLuint texture; mode kind; std::size_t first, count; };
    struct program { GLuint id = 0; GLint screen = -1, texture = -1; };

    void add_image(const draw_command& c);
    void add_text(const draw_command& c);
    void add_glyphs(const draw_command& c, float dx, float dy, const paint& p);
    void add_quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const paint& p);
    void add_radial(const draw_command& c);
    void add_band(float cx, float cy, float inner, float outer, const color& c);
    float clear_outside_square(const screen_overlay& o, float cx, float cy_up, float r, int width, int height);
    void use(mode kind, GLuint texture);
    void close_batch();
    void upload_atlas();

    program programs_[mode_count];
    GLuint overlay_program_ = 0;
    GLuint vao_ = 0, vbo_ = 0, atlas_texture_ = 0;
    GLint center_u_ = -1, radius_u_ = -1, soft_u_ = -1, surround_u_ = -1, overlay_screen_u_ = -1;
    // Held by reference, so the atlas must outlive this pass.
    font_atlas& fonts_;
    std::vector<vertex> vertices_;
    std::vector<batch> batches_;
};

}  // namespace engine
