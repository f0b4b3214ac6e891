#pragma once
// Private to the renderer: glyphs baked on demand as signed distance fields into one
// single-channel atlas, so one bake serves every font size. Latin comes from the main font,
// everything it lacks (the Chinese captions) from the fallback font. CPU only: the renderer
// uploads the rows that changed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct glyph {
    float advance = 0;                     // pixels at the base size
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen on the baseline, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool has_bitmap = false;
};

class font_atlas {
public:
    static constexpr int atlas_size = 1024;
    static constexpr float base_px = 40.0f;  // bake size; other sizes scale
    static constexpr int sdf_padding = 5;
    // How much the field (0..1 as sampled, 0.5 on the outline) changes over one pixel of the
    // bake size; it reaches 0 at sdf_padding pixels outside the outline.
    static constexpr float field_per_px = 128.0f / sdf_padding / 255.0f;

    font_atlas();
    ~font_atlas();
    font_atlas(const font_atlas&) = delete;
    font_atlas& operator=(const font_atlas&) = delete;

    // Either font may be missing (a log line); with neither, nothing is drawn.
    bool load(const std::string& main_font_path, const std::string& fallback_font_path);
    bool loaded() const;

    const glyph& get(std::uint32_t code_point);  // bakes it on first use
    // Whether either font draws the code point (else it shows the main font's missing-glyph box).
    bool has_glyph(std::uint32_t code_point) const;
    float measure(std::string_view utf8, float font_size);  // the widest line
    float ascent(float font_size) const;
    float line_height(float font_size) const { return font_size * 1.2f; }

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Rows written since the last call, [first, last); false when none.
    bool take_dirty_rows(int& first, int& last);

private:
    struct fonts;
    glyph bake(std::uint32_t code_point);
    bool reserve(int w, int h, int& x, int& y);

    std::unique_ptr<fonts> fonts_;
    std::unordered_map<std::uint32_t, glyph> glyphs_;
    std::vector<std::uint8_t> pixels_;
    int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
    int dirty_first_ = atlas_size, dirty_last_ = 0;
    bool full_logged_ = false;
};

}  // namespace engine
