/*
 * Measures text with the installed function, or sums a rough width per code point while none is
 * set.
 */
#include "engine/ui/draw_list.hpp"

#include <cstdint>

#include "engine/core/utf8.hpp"

namespace engine {

namespace {

text_measurer g_measurer = nullptr;

// Wide scripts (CJK ideographs, kana, hangul, full-width forms) take a full em; Latin about half.
bool is_wide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The decoder moves i past the bytes it reads, so the loop has no step of its own. At size 20, "A
// b" gives 11 + 6 + 11 = 28; a newline adds no width.
float estimate(const std::string& text, float font_size) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = utf8::next_code_point(text, i);
        if (cp == '\n') continue;
        width += font_size * (is_wide(cp) ? 1.0f : cp == ' ' ? 0.3f : 0.55f);
    }
    return width;
}

}  // namespace

void set_text_measurer(text_measurer m) { g_measurer = m; }

float measure_text(const std::string& text, float font_size) {
    return g_measurer ? g_measurer(text, font_size) : estimate(text, font_size);
}

}  // namespace engine
