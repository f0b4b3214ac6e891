#include "engine/render/text_fonts.hpp"

#include <vector>

#include "engine/core/assets.hpp"
#include "engine/render/font_atlas.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

namespace {

constexpr const char* latin_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* fallback_font = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// The atlases text is measured with, latest last: layout and drawing then agree to the pixel.
// They may go in any order, so each is taken out wherever it stands.
std::vector<font_atlas*> g_measuring_atlases;
float measure_with_atlas(const std::string& text, float font_size) {
    return g_measuring_atlases.empty() ? 0.0f : g_measuring_atlases.back()->measure(text, font_size);
}

}  // namespace

bool load_game_fonts(font_atlas& fonts) {
    return fonts.load(assets::locate("fonts/DejaVuSans.ttf", latin_font).string(),
                      assets::locate("fonts/DroidSansFallbackFull.ttf", fallback_font).string());
}

void add_measuring_atlas(font_atlas& fonts) {
    g_measuring_atlases.push_back(&fonts);
    set_text_measurer(&measure_with_atlas);
}

void remove_measuring_atlas(font_atlas& fonts) {
    std::erase(g_measuring_atlases, &fonts);
    if (g_measuring_atlases.empty()) set_text_measurer(nullptr);
}

text_fonts::text_fonts() : fonts_(std::make_unique<font_atlas>()) {
    if (load_game_fonts(*fonts_)) add_measuring_atlas(*fonts_);
}

text_fonts::~text_fonts() { remove_measuring_atlas(*fonts_); }

}  // namespace engine
