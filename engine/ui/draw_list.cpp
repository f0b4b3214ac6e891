#include "engine/ui/draw_list.hpp"

#include <cstdint>

namespace engine {

namespace {

text_measurer g_measurer = nullptr;

// Decodes one UTF-8 code point at s[i] and advances i; a broken sequence reads as one byte.
std::uint32_t next_code_point(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    std::uint8_t lead = byte(i);
    std::size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    bool whole = extra > 0 && i + extra < s.size();
    for (std::size_t k = 1; whole && k <= extra; ++k) whole = (byte(i + k) & 0xC0) == 0x80;
    if (!whole) {
        ++i;
        return lead;
    }
    std::uint32_t cp = lead & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    i += extra + 1;
    return cp;
}

// Wide scripts (CJK ideographs, kana, hangul, full-width forms) take a full em; Latin about half.
bool is_wide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float estimate(const std::string& text, float font_size) {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = next_code_point(text, i);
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
