#pragma once
// A text label on a canvas. The string is UTF-8 and goes to the renderer unchanged (the
// Chinese captions included). Labels do not take touches unless asked to, so a caption on a
// button never hides the button.

#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine {

class text : public behaviour_of<text> {
public:
    static constexpr const char* type_name = "text";

    std::string value;
    float font_size = 24.0f;  // canvas units
    color tint = color::white();
    // Drawn around the glyphs (a clear colour: none), so the label reads on any backdrop.
    color outline = color::clear();
    float outline_width = 2.0f;  // canvas units
    text_align align = text_align::left;
    bool vertical_center = true;
    bool raycast_target = false;
    // Above 0: the label is drawn no wider than this share of its rectangle, its font shrunk to
    // fit, measured with the font it is drawn in (a caption keeps clear of its button's edges).
    float fit_share = 0.0f;

    text() = default;
    explicit text(std::string_view v) : value(v) {}
    void set(std::string_view v) { value = std::string(v); }
    const std::string& get() const { return value; }
};

}  // namespace engine
