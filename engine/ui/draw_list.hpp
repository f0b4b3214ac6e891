#pragma once
// What the interface pass leaves for the renderer: a list of 2D draw commands in screen
// pixels (origin top-left, y down), in draw order. The UI fills it each frame; the renderer
// draws it over the 3D view. Nothing here knows a graphics library.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/names.hpp"

namespace engine {

struct screen_rect {
    float x = 0, y = 0, w = 0, h = 0;  // pixels, top-left origin
    bool contains(vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

enum class fill_method : std::uint8_t { none, horizontal, vertical, radial };
enum class text_align : std::uint8_t { left, center, right };

struct draw_command {
    enum class kind : std::uint8_t { image, text } type = kind::image;
    screen_rect rect;
    color tint = color::white();
    name_id texture{};         // empty: a flat colour; else a texture the renderer knows by name
    fill_method fill = fill_method::none;
    float fill_amount = 1.0f;  // 0..1 of the image shown, from the left/bottom/12 o'clock
    bool fill_origin_reverse = false;  // fill from the right/top instead
    std::string text;          // UTF-8
    float font_size = 24.0f;   // pixels
    text_align align = text_align::left;
    bool vertical_center = true;
    color outline = color::clear();  // drawn around the glyphs (clear: none)
    float outline_width = 0;         // pixels
};

struct draw_list {
    std::vector<draw_command> commands;
    void clear() { commands.clear(); }
};

// Text measurement shared by layout and drawing: width in pixels of UTF-8 `text` at `font_size`.
// The renderer installs a measurer backed by its font atlas; until then an estimate is used.
using text_measurer = float (*)(const std::string& text, float font_size);
void set_text_measurer(text_measurer m);
float measure_text(const std::string& text, float font_size);

}  // namespace engine
