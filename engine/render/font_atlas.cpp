/*
 * Turns code points into distance-field bitmaps packed in one atlas, and measures text from the
 * same glyphs. get() looks in the cache and otherwise has bake() pick a face, render the field,
 * reserve() a place and copy it into pixels_. Each copy widens the span of dirty rows, which
 * take_dirty_rows() hands over once and resets. Measuring goes through get() too, so it can bake
 * glyphs and change the atlas.
 */
#include "engine/render/font_atlas.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"

#include "engine/render/stb_quiet.hpp"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
SNIPER_STB_BEGIN
#include <stb/stb_truetype.h>
SNIPER_STB_END

namespace engine {

namespace {

// The field falls by 25.6 steps a pixel, so 5 pixels outside the outline it has gone from 128 to
// 0.
constexpr unsigned char sdf_on_edge = 128;
constexpr float sdf_distance_scale = font_atlas::field_per_px * 255.0f;  // field steps a pixel

bool read_file(const std::string& path, std::vector<unsigned char>& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    // An empty file gives 0 and a failed ftell() gives -1; both end as a failure, as does a short
    // read.
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    out.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    bool ok = size > 0 && std::fread(out.data(), 1, out.size(), f) == out.size();
    std::fclose(f);
    return ok;
}

}  // namespace

struct font_atlas::fonts {
    // info points into data, so the bytes must stay in place for as long as the face is used.
    struct face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
        float scale = 0;  // for base_px
        bool ok = false;
    };
    face main, fallback;

    static bool open(face& f, const std::string& path) {
        if (path.empty() || !read_file(path, f.data) || !stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0))) {
            log("font not available: " + path);
            return false;
        }
        f.scale = stbtt_ScaleForPixelHeight(&f.info, base_px);
        f.ok = true;
        return true;
    }
    // The face that has the glyph (main first), or null.
    face* holder(std::uint32_t cp, int& index) {
        for (face* f : {&main, &fallback})
            if (f->ok && (index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp))) != 0) return f;
        // Neither face has the code point, so index is 0, the missing glyph, and the main font
        // draws it if it is loaded.
        return main.ok ? &main : (fallback.ok ? &fallback : nullptr);
    }
};

font_atlas::font_atlas() : fonts_(std::make_unique<fonts>()), pixels_(static_cast<std::size_t>(atlas_size) * atlas_size, 0) {}
font_atlas::~font_atlas() = default;

bool font_atlas::load(const std::string& main_font_path, const std::string& fallback_font_path) {
    bool a = fonts::open(fonts_->main, main_font_path);
    bool b = fonts::open(fonts_->fallback, fallback_font_path);
    // Cached glyphs belong to the fonts loaded before. Emptying the map also ends the references
    // get() has handed out.
    glyphs_.clear();
    return a || b;
}

bool font_atlas::has_glyph(std::uint32_t code_point) const {
    for (const fonts::face* f : {&fonts_->main, &fonts_->fallback})
        if (f->ok && stbtt_FindGlyphIndex(&f->info, static_cast<int>(code_point)) != 0) return true;
    return false;
}

bool font_atlas::loaded() const { return fonts_->main.ok || fonts_->fallback.ok; }

// The result is cached even without a bitmap, so a glyph that did not fit is not tried again. The
// reference survives later insertions, as unordered_map does not move its elements.
const glyph& font_atlas::get(std::uint32_t code_point) {
    auto it = glyphs_.find(code_point);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(code_point, bake(code_point)).first->second;
}

bool font_atlas::reserve(int w, int h, int& x, int& y) {
    // Glyphs fill shelves from left to right, with a texel between them so that filtering does not
    // pick up a neighbour. At shelf_x_ = 1000 a glyph 30 wide would need 1031, so a new shelf
    // starts; below a shelf at 0 that is 50 high, it starts at row 51.
    if (shelf_x_ + w + 1 > atlas_size) {
        shelf_y_ += shelf_h_ + 1;
        shelf_x_ = 0;
        shelf_h_ = 0;
    }
    if (shelf_y_ + h > atlas_size || w > atlas_size) {
        if (!full_logged_) log("font atlas is full; further glyphs are not drawn");
        full_logged_ = true;
        return false;
    }
    x = shelf_x_;
    y = shelf_y_;
    shelf_x_ += w + 1;
    shelf_h_ = std::max(shelf_h_, h);
    return true;
}

glyph font_atlas::bake(std::uint32_t cp) {
    glyph g;
    int index = 0;
    fonts::face* f = fonts_->holder(cp, index);
    if (!f) return g;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&f->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * f->scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The size includes the padding on every side. A blank glyph such as a space gives null and
    // keeps only its advance.
    unsigned char* sdf = stbtt_GetGlyphSDF(&f->info, f->scale, index, sdf_padding, sdf_on_edge, sdf_distance_scale, &w, &h, &xoff, &yoff);
    int x = 0, y = 0;
    if (sdf && reserve(w, h, x, y)) {
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + row * w, w, pixels_.begin() + static_cast<std::ptrdiff_t>((y + row) * atlas_size + x));
        dirty_first_ = std::min(dirty_first_, y);
        dirty_last_ = std::max(dirty_last_, y + h);
        const float s = 1.0f / atlas_size;
        g = {g.advance, static_cast<float>(xoff), static_cast<float>(yoff), static_cast<float>(xoff + w), static_cast<float>(yoff + h),
             x * s, y * s, (x + w) * s, (y + h) * s, true};
    }
    if (sdf) stbtt_FreeSDF(sdf, nullptr);
    return g;
}

float font_atlas::measure(std::string_view utf8, float font_size) {
    float k = font_size / base_px, widest = 0, line = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = utf8::next_code_point(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += get(cp).advance * k;
    }
    return std::max(widest, line);
}

float font_atlas::ascent(float font_size) const {
    const fonts::face& f = fonts_->main.ok ? fonts_->main : fonts_->fallback;
    if (!f.ok) return font_size * 0.8f;
    int asc = 0, desc = 0, gap = 0;
    // The ascent comes in font units: f.scale takes it to the base size, and font_size / base_px
    // to the size asked for.
    stbtt_GetFontVMetrics(&f.info, &asc, &desc, &gap);
    return static_cast<float>(asc) * f.scale * font_size / base_px;
}

bool font_atlas::take_dirty_rows(int& first, int& last) {
    if (dirty_first_ >= dirty_last_) return false;
    first = dirty_first_;
    last = dirty_last_;
    // An empty span, first above last, from which min and max can start again.
    dirty_first_ = atlas_size;
    dirty_last_ = 0;
    return true;
}

}  // namespace engine
