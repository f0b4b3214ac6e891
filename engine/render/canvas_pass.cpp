/*
 * Paints two things over what the framebuffer already holds: a coloured surround with a round
 * opening, and a list of images and labels. Both build triangles in the shared vertices_ and
 * refill the one vertex buffer, so each starts by emptying the vector. For the list, use() opens a
 * batch before vertices are added, close_batch() fixes its length, and batches are drawn in list
 * order. Laying out labels bakes glyphs, so the atlas is uploaded after layout and before drawing.
 * init() must have succeeded first, with the GL context current.
 */
#include "engine/render/canvas_pass.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/utf8.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shaders.hpp"
#include "engine/render/gpu_textures.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

canvas_pass::~canvas_pass() {
    for (const program& p : programs_) glDeleteProgram(p.id);
    glDeleteProgram(overlay_program_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &atlas_texture_);
}

// A false return leaves the programs built so far for the destructor to delete; names still 0 are
// ignored there.
bool canvas_pass::init() {
    // Indexed by mode, so the order must follow the enum: image, text, outlined_text, flat.
    const char* fragments[mode_count] = {shaders::canvas_image_fragment, shaders::canvas_text_fragment,
                                         shaders::canvas_outlined_text_fragment, shaders::canvas_flat_fragment};
    for (int m = 0; m < mode_count; ++m) {
        program& p = programs_[m];
        p.id = gl::make_program("canvas", shaders::canvas_vertex, fragments[m]);
        if (!p.id) return false;
        p.screen = glGetUniformLocation(p.id, "u_screen");
        p.texture = glGetUniformLocation(p.id, "u_texture");
    }
    overlay_program_ = gl::make_program("overlay", shaders::canvas_vertex, shaders::overlay_fragment);
    if (!overlay_program_) return false;
    center_u_ = glGetUniformLocation(overlay_program_, "u_center");
    radius_u_ = glGetUniformLocation(overlay_program_, "u_radius");
    soft_u_ = glGetUniformLocation(overlay_program_, "u_soft");
    surround_u_ = glGetUniformLocation(overlay_program_, "u_surround");
    overlay_screen_u_ = glGetUniformLocation(overlay_program_, "u_screen");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records these pointers together with vbo_, so drawing only has to bind vao_
    // and refill the buffer. Locations 0 to 4 must agree with the inputs of the vertex shader,
    // which all five programs share.
    const auto stride = static_cast<GLsizei>(sizeof(vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, p.fill)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, p.outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(vertex, p.reach)));
    glBindVertexArray(0);

    glGenTextures(1, &atlas_texture_);
    glBindTexture(GL_TEXTURE_2D, atlas_texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_atlas::atlas_size, font_atlas::atlas_size, 0, GL_RED, GL_UNSIGNED_BYTE,
                 fonts_.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

namespace {
constexpr int band_sides = 64;
constexpr float vignette_start = 0.55f;  // of the radius, as the overlay's shader has it
}  // namespace

// Only the band between where the vignette begins and the rim is shaded per pixel; beyond the
// rim the surround is its one colour (outside the circle's square an opaque one is cleared, the
// cheapest way to fill pixels), and inside the vignette nothing is drawn at all.
void canvas_pass::draw_overlay(const screen_overlay& o, int width, int height) {
    if (!o.enabled) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Centre and radius are fractions of the screen, the radius of its height: at 1280x720 a
    // centre of (0.5, 0.25) and a radius of 0.4 give cx = 640, cy = 540 and r = 288.
    const float cx = o.center.x * w, cy = (1 - o.center.y) * h, r = o.radius * h;  // top-left origin
    const float around = 1 / std::cos(pi / band_sides);  // a polygon this much larger holds its circle
    const bool opaque = o.surround.a >= 1;
    GLint view_box[4] = {0, 0, width, height};
    // clear_outside_square() moves the scissor, so its box and on/off state are kept here and put
    // back at the end.
    glGetIntegerv(GL_SCISSOR_BOX, view_box);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    // The distance to the farthest screen corner. From the middle of 1280x720 it is about 734
    // pixels; with r = 288 an opaque surround needs only about 408, the corners of the square.
    float far = std::hypot(std::max(cx, w - cx), std::max(cy, h - cy));
    if (opaque) far = std::min(far, clear_outside_square(o, cx, o.center.y * h, r * around, width, height));
    vertices_.clear();
    // The inner corners lie on the vignette's circle, so the straight edges between them dip
    // inside it; the outer corners are pushed out so that their edges still clear the rim.
    add_band(cx, cy, r * vignette_start, r * around, o.surround);
    const std::size_t shaded = vertices_.size();
    // Starts on the first band's outer polygon, so the two meet without a gap or an overlap, which
    // would blend a translucent surround twice. It is left out when the circle reaches past the
    // farthest corner.
    if (far > r) add_band(cx, cy, r * around, far * around + 1, o.surround);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(vertex)), vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlay_program_);
    glUniform2f(overlay_screen_u_, w, h);
    // The shader gets the centre with y up from the bottom, unlike cy, which runs down from the
    // top for the vertices.
    glUniform2f(center_u_, o.center.x * w, o.center.y * h);
    gl::set(radius_u_, r);
    gl::set(soft_u_, std::max(o.softness * h, 1.0f));
    gl::set(surround_u_, o.surround);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shaded));
    // At full alpha, blending would give the source colour anyway, so the flat part goes without
    // it.
    if (opaque) glDisable(GL_BLEND);
    glUseProgram(programs_[flat].id);
    glUniform2f(programs_[flat].screen, w, h);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(shaded), static_cast<GLsizei>(vertices_.size() - shaded));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glScissor(view_box[0], view_box[1], view_box[2], view_box[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
}

// Clears the surround's colour outside the square that holds the circle (centre cx, cy_up from
// the bottom, radius r pixels) and leaves the scissor on that square; returns the distance from
// the centre to the square's corners, which is as far as the surround still has to be drawn.
float canvas_pass::clear_outside_square(const screen_overlay& o, float cx, float cy_up, float r, int width, int height) {
    auto at = [](float v, int most) { return std::clamp(static_cast<int>(std::floor(v)), 0, most); };
    const int x0 = at(cx - r, width), x1 = at(std::ceil(cx + r), width);
    const int y0 = at(cy_up - r, height), y1 = at(std::ceil(cy_up + r), height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(o.surround.r, o.surround.g, o.surround.b, o.surround.a);
    // Left and right strips take the full height, bottom and top only the width between them, so
    // no pixel is cleared twice. With the centre at (640, 360) and r = 288.35 on 1280x720, the
    // square spans x 351 to 929 and y 71 to 649, leaving two strips of 351x720 and two of 578x71.
    const GLint strips[4][4] = {{0, 0, x0, height}, {x1, 0, width - x1, height}, {x0, 0, x1 - x0, y0}, {x0, y1, x1 - x0, height - y1}};
    for (const auto& s : strips) {
        if (s[2] <= 0 || s[3] <= 0) continue;
        glScissor(s[0], s[1], s[2], s[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(x0, y0, x1 - x0, y1 - y0);
    return r * std::numbers::sqrt2_v<float>;
}

// A band of quads around (cx, cy) between polygons with corners at the two radii.
void canvas_pass::add_band(float cx, float cy, float inner, float outer, const color& c) {
    for (int i = 0; i < band_sides; ++i) {
        const float a0 = 2 * pi * static_cast<float>(i) / band_sides, a1 = 2 * pi * static_cast<float>(i + 1) / band_sides;
        const vertex p0{cx + inner * std::cos(a0), cy + inner * std::sin(a0), 0, 0, {c}};
        const vertex p1{cx + inner * std::cos(a1), cy + inner * std::sin(a1), 0, 0, {c}};
        const vertex q0{cx + outer * std::cos(a0), cy + outer * std::sin(a0), 0, 0, {c}};
        const vertex q1{cx + outer * std::cos(a1), cy + outer * std::sin(a1), 0, 0, {c}};
        vertices_.insert(vertices_.end(), {p0, q0, q1, p0, q1, p1});
    }
}

// Call it before adding the vertices it applies to. Only neighbours are merged, which keeps the
// painting order: pictures A, A, B make two batches, while A, B, A make three.
void canvas_pass::use(mode kind, GLuint texture) {
    if (kind == flat) texture = 0;
    if (!batches_.empty() && batches_.back().kind == kind && batches_.back().texture == texture) return;
    close_batch();
    batches_.push_back({texture, kind, vertices_.size(), 0});
}

// Runs at each change of state and once after the last command; until then a batch counts 0
// vertices and would be skipped by draw().
void canvas_pass::close_batch() {
    if (!batches_.empty()) batches_.back().count = vertices_.size() - batches_.back().first;
}

void canvas_pass::add_quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const paint& p) {
    vertex a{x0, y0, u0, v0, p}, b{x1, y0, u1, v0, p}, d{x1, y1, u1, v1, p}, e{x0, y1, u0, v1, p};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// A pie from 12 o'clock, clockwise (counter-clockwise when reversed), covering the fill amount.
void canvas_pass::add_radial(const draw_command& c) {
    const screen_rect& r = c.rect;
    float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f, hw = r.w * 0.5f, hh = r.h * 0.5f;
    float sweep = 2 * pi * clamp01(c.fill_amount) * (c.fill_origin_reverse ? -1.0f : 1.0f);
    // Where a ray from the centre leaves the rectangle; angle 0 points up, as y runs down. The
    // nearer pair of sides wins: in a 100x50 rectangle at 45 degrees they lie 70.7 and 35.4 pixels
    // along the ray, so the point is on the top edge, 25 right of the centre.
    auto edge_point = [&](float a) {
        float dx = std::sin(a), dy = -std::cos(a);
        // A ray parallel to a pair of sides does not meet them; the huge distance leaves the
        // choice to the other pair and avoids a division by zero.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        float x = cx + dx * t, y = cy + dy * t;
        return vertex{x, y, (x - r.x) / r.w, (y - r.y) / r.h, {c.tint}};
    };
    vertex centre{cx, cy, 0.5f, 0.5f, {c.tint}};
    // One triangle for each started pi / 16 of the sweep: a fill of 0.3 sweeps 0.6 pi, or 9.6
    // steps, and takes 10.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (pi / 16))));
    for (int i = 0; i < steps; ++i) {
        float a0 = sweep * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        vertices_.insert(vertices_.end(), {centre, edge_point(a0), edge_point(a1)});
    }
}

void canvas_pass::add_image(const draw_command& c) {
    const screen_rect& r = c.rect;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h, u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float f = clamp01(c.fill_amount);
    // Positions and texture coordinates are cut by the same share, so the picture is uncovered,
    // not squeezed. With x = 100, w = 200 and f = 0.25 the quad spans 100 to 150 with u from 0 to
    // 0.25, or reversed 250 to 300 with u from 0.75 to 1.
    switch (c.fill) {
        case fill_method::horizontal:
            if (c.fill_origin_reverse) { x0 = x1 - r.w * f; u0 = 1 - f; }
            else { x1 = x0 + r.w * f; u1 = f; }
            break;
        case fill_method::vertical:  // from the bottom unless reversed
            if (c.fill_origin_reverse) { y1 = y0 + r.h * f; v1 = f; }
            else { y0 = y1 - r.h * f; v0 = 1 - f; }
            break;
        case fill_method::radial:
            // add_radial() divides by the width and the height, so neither may be 0.
            if (f > 0 && r.w > 0 && r.h > 0) add_radial(c);
            return;
        case fill_method::none:
            break;
    }
    if (x1 > x0 && y1 > y0) add_quad(x0, y0, x1, y1, u0, v0, u1, v1, {c.tint});
}

void canvas_pass::add_text(const draw_command& c) {
    if (!fonts_.loaded() || c.text.empty() || c.font_size <= 0) return;
    if (c.outline.a > 0) {
        // At size 20 a screen pixel is two atlas pixels, about 0.2 of the field. A 1 pixel outline
        // then puts reach near 0.3 and is left to the shader; 2 pixels give about 0.1, under the
        // limit of about 0.19, and take the shifted copies.
        const float field_per_screen_px = font_atlas::field_per_px * font_atlas::base_px / c.font_size;
        const float reach = 0.5f - c.outline_width * field_per_screen_px;
        if (reach > field_per_screen_px - 0.01f) {  // the field reaches a pixel past the outline
            use(outlined_text, atlas_texture_);
            add_glyphs(c, 0, 0, {c.tint, c.outline, reach});
            return;
        }
        // Too wide for the field at this size: the glyphs in its colour, shifted around eight ways.
        use(text, atlas_texture_);
        // The fill added afterwards joins the same batch behind these copies, so it lies on top;
        // each glyph costs nine quads this way.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) add_glyphs(c, static_cast<float>(dx) * c.outline_width, static_cast<float>(dy) * c.outline_width, {c.outline});
    }
    use(text, atlas_texture_);
    add_glyphs(c, 0, 0, {c.tint});
}

// The label's glyphs, shifted by (dx, dy) pixels. Each quad keeps of the field's padding only
// what its paint can reach: out to the contour, the soft edge beyond it (fwidth makes that up
// to a diagonal pixel on a slanted stroke) and half a texel for the filter.
void canvas_pass::add_glyphs(const draw_command& c, float dx, float dy, const paint& p) {
    const float k = c.font_size / font_atlas::base_px, line_h = fonts_.line_height(c.font_size);
    // Measured in atlas pixels, which k turns into screen pixels. Plain text at size 40 reaches
    // 1.41 + 0.5 = 1.91 of the 5 padding pixels, so 3.09 are trimmed from each side; at size 10 it
    // needs 6.16, and the padding stays whole.
    const float reached = (0.5f - p.reach) / font_atlas::field_per_px + std::numbers::sqrt2_v<float> / k + 0.5f;
    const float trim = std::max(font_atlas::sdf_padding - reached, 0.0f), uv_trim = trim / font_atlas::atlas_size;
    const std::string_view label = c.text;
    int lines = 1 + static_cast<int>(std::count(label.begin(), label.end(), '\n'));
    float top = c.vertical_center ? c.rect.y + (c.rect.h - line_h * static_cast<float>(lines)) * 0.5f : c.rect.y;
    float baseline = top + (line_h - c.font_size) * 0.5f + fonts_.ascent(c.font_size) + dy;
    std::size_t i = 0;
    // After a trailing newline i equals the size, which gives an empty last line and then ends the
    // loop.
    while (i <= label.size()) {
        std::size_t end = label.find('\n', i);
        if (end == std::string_view::npos) end = label.size();
        const std::string_view line = label.substr(i, end - i);
        float w = fonts_.measure(line, c.font_size);
        float pen = dx + (c.align == text_align::left ? c.rect.x : c.align == text_align::center ? c.rect.x + (c.rect.w - w) * 0.5f : c.rect.x + c.rect.w - w);
        for (std::size_t j = 0; j < line.size();) {
            const glyph& g = fonts_.get(utf8::next_code_point(line, j));
            if (g.has_bitmap)
                add_quad(pen + (g.x0 + trim) * k, baseline + (g.y0 + trim) * k, pen + (g.x1 - trim) * k, baseline + (g.y1 - trim) * k,
                         g.u0 + uv_trim, g.v0 + uv_trim, g.u1 - uv_trim, g.v1 - uv_trim, p);
            // The pen also moves for glyphs without a bitmap, such as a space.
            pen += g.advance * k;
        }
        baseline += line_h;
        i = end + 1;
    }
}

// Sends full-width rows, so the source starts first * atlas_size bytes in: for rows 51 to 101, 50
// rows from byte 52224.
void canvas_pass::upload_atlas() {
    int first = 0, last = 0;
    if (!fonts_.take_dirty_rows(first, last)) return;
    glBindTexture(GL_TEXTURE_2D, atlas_texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, font_atlas::atlas_size, last - first, GL_RED, GL_UNSIGNED_BYTE,
                    fonts_.pixels().data() + static_cast<std::size_t>(first) * font_atlas::atlas_size);
}

void canvas_pass::draw(const draw_list& list, int width, int height, const render_assets* assets, gpu_textures& textures,
                       render_stats& stats) {
    vertices_.clear();
    batches_.clear();
    for (const draw_command& c : list.commands) {
        if (c.tint.a <= 0) continue;  // nothing to see: no pixels to pay for
        if (c.type == draw_command::kind::text) {
            add_text(c);
        } else {
            // A texture that cannot be found gives 0, and its rectangle is painted in the plain
            // tint.
            GLuint tex = c.texture.empty() ? 0 : textures.get(assets, c.texture);
            use(tex ? image : flat, tex);
            add_image(c);
        }
    }
    close_batch();
    // Rows baked so far stay marked and go up with the next draw that has vertices.
    if (vertices_.empty()) return;
    upload_atlas();
    // Uniforms belong to their program, so each one needs the current size; GL ignores a location
    // of -1.
    for (const program& p : programs_) {
        glUseProgram(p.id);
        glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
        glUniform1i(p.texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(vertex)), vertices_.data(), GL_STREAM_DRAW);
    int bound = -1;
    for (const batch& b : batches_) {
        if (b.count == 0) continue;
        if (b.kind != bound) glUseProgram(programs_[bound = b.kind].id);
        if (b.texture) glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.draw_calls;
    }
    // Counted by vertices, so a pie of 10 triangles has 30 and adds 5.
    stats.canvas_quads += static_cast<int>(vertices_.size() / 6);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
