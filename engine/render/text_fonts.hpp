#pragma once
// The game's fonts measuring text where no renderer lives yet: a headless run that takes
// screenshots lays its labels out with the widths the picture will draw them at. While one
// lives it measures; a renderer made meanwhile measures with its own atlas while it lives.

#include <memory>

namespace engine {

class font_atlas;

class text_fonts {
public:
    text_fonts();
    ~text_fonts();
    text_fonts(const text_fonts&) = delete;
    text_fonts& operator=(const text_fonts&) = delete;

private:
    std::unique_ptr<font_atlas> fonts_;
};

// Private to the renderer and text_fonts: the game's two fonts, and the atlases text is measured
// with (the latest added that is still there; none: the rough estimate).
bool load_game_fonts(font_atlas& fonts);
void add_measuring_atlas(font_atlas& fonts);
void remove_measuring_atlas(font_atlas& fonts);

}  // namespace engine
