#pragma once
// Immediate-mode drawing for behaviours' on_gui hooks: each call appends to this frame's draw
// list, on top of the canvases, and controls answer from this frame's touches. Rectangles are
// screen pixels with the origin at the top-left, y down (the draw list's convention).
//   if (engine::gui::button({20, 20, 160, 60}, "Fire")) fire();
// A button is clicked when a touch pressed inside it is released inside it; a touch that began
// on a canvas element does not click it. Outside on_gui the calls draw nothing useful (the
// list is rebuilt at the next interface pass).

#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/names.hpp"
#include "engine/ui/draw_list.hpp"

namespace engine::gui {

struct style {
    color background{0.2f, 0.2f, 0.2f, 0.85f};  // flat colour, or the texture's tint
    name_id texture{};                          // background texture (empty: flat colour)
    color pressed_background{0.4f, 0.4f, 0.4f, 0.95f};
    name_id pressed_texture{};                  // empty: the normal texture
    color text_color = color::white();
    float font_size = 24.0f;                    // pixels
    text_align align = text_align::center;

    static style label() {
        style s;
        s.background = color::clear();
        s.align = text_align::left;
        return s;
    }
    static style textured(std::string_view texture_name, color tint = color::white());
};

void draw_texture(const screen_rect& r, name_id texture, color tint = color::white());
void draw_texture(const screen_rect& r, std::string_view texture, color tint = color::white());
void box(const screen_rect& r, const style& s = {});
void label(const screen_rect& r, std::string_view text, const style& s = style::label());
// True in the interface pass in which it was clicked.
bool button(const screen_rect& r, std::string_view caption, const style& s = {});
// True in every interface pass while a touch pressed inside it stays inside.
bool repeat_button(const screen_rect& r, std::string_view caption, const style& s = {});

}  // namespace engine::gui
