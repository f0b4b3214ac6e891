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
    glDeleteVertexArrays(1, &empty_vao_);
    glDeleteTextures(1, &atlas_texture_);
}

bool canvas_pass::init() {
    const char* fragments[mode_count] = {shaders::canvas_image_fragment, shaders::canvas_text_fragment,
                                         shaders::canvas_outlined_text_fragment, shaders::canvas_flat_fragment};
    for (int m = 0; m < mode_count; ++m) {
        program& p = programs_[m];
        p.id = gl::make_program("canvas", shaders::canvas_vertex, fragments[m]);
        if (!p.id) return false;
        p.screen = glGetUniformLocation(p.id, "u_screen");
        p.texture = glGetUniformLocation(p.id, "u_texture");
    }
    overlay_program_ = gl::make_program("overlay", shaders::fullscreen_vertex, shaders::overlay_fragment);
    if (!overlay_program_) return false;
    center_u_ = glGetUniformLocation(overlay_program_, "u_center");
    radius_u_ = glGetUniformLocation(overlay_program_, "u_radius");
    soft_u_ = glGetUniformLocation(overlay_program_, "u_soft");
    surround_u_ = glGetUniformLocation(overlay_program_, "u_surround");

    glGenVertexArrays(1, &vao_);
    glGenVertexArrays(1, &empty_vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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

void canvas_pass::draw_overlay(const screen_overlay& o, int width, int height) {
    if (!o.enabled) return;
    glUseProgram(overlay_program_);
    glUniform2f(center_u_, o.center.x * static_cast<float>(width), o.center.y * static_cast<float>(height));
    gl::set(radius_u_, o.radius * static_cast<float>(height));
    gl::set(soft_u_, std::max(o.softness * static_cast<float>(height), 1.0f));
    gl::set(surround_u_, o.surround);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
}

void canvas_pass::use(mode kind, GLuint texture) {
    if (kind == flat) texture = 0;
    if (!batches_.empty() && batches_.back().kind == kind && batches_.back().texture == texture) return;
    close_batch();
    batches_.push_back({texture, kind, vertices_.size(), 0});
}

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
    auto edge_point = [&](float a) {
        float dx = std::sin(a), dy = -std::cos(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        float x = cx + dx * t, y = cy + dy * t;
        return vertex{x, y, (x - r.x) / r.w, (y - r.y) / r.h, {c.tint}};
    };
    vertex centre{cx, cy, 0.5f, 0.5f, {c.tint}};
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
        const float field_per_screen_px = font_atlas::field_per_px * font_atlas::base_px / c.font_size;
        const float reach = 0.5f - c.outline_width * field_per_screen_px;
        if (reach > field_per_screen_px - 0.01f) {  // the field reaches a pixel past the outline
            use(outlined_text, atlas_texture_);
            add_glyphs(c, 0, 0, {c.tint, c.outline, reach});
            return;
        }
        // Too wide for the field at this size: the glyphs in its colour, shifted around eight ways.
        use(text, atlas_texture_);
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
    const float reached = (0.5f - p.reach) / font_atlas::field_per_px + std::numbers::sqrt2_v<float> / k + 0.5f;
    const float trim = std::max(font_atlas::sdf_padding - reached, 0.0f), uv_trim = trim / font_atlas::atlas_size;
    const std::string_view label = c.text;
    int lines = 1 + static_cast<int>(std::count(label.begin(), label.end(), '\n'));
    float top = c.vertical_center ? c.rect.y + (c.rect.h - line_h * static_cast<float>(lines)) * 0.5f : c.rect.y;
    float baseline = top + (line_h - c.font_size) * 0.5f + fonts_.ascent(c.font_size) + dy;
    std::size_t i = 0;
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
            pen += g.advance * k;
        }
        baseline += line_h;
        i = end + 1;
    }
}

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
            GLuint tex = c.texture.empty() ? 0 : textures.get(assets, c.texture);
            use(tex ? image : flat, tex);
            add_image(c);
        }
    }
    close_batch();
    if (vertices_.empty()) return;
    upload_atlas();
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
    stats.canvas_quads += static_cast<int>(vertices_.size() / 6);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
