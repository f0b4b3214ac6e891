/*
 * Turns immediate-mode calls into draw commands on the current world's interface service. Controls
 * keep no state between calls: each compares its rectangle with the service's current touches,
 * draws itself to match, and returns the answer at once. Commands are appended in call order, so a
 * background has to be pushed before its text. Without a world or service, calls draw nothing and
 * controls report no press.
 */
#include "engine/ui/gui.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine::gui {

namespace {

ui_system* ui() {
    world* w = world::current_or_null();
    ui_system* s = w ? w->service<ui_system>() : nullptr;
    static bool told = false;  // once: these calls come every frame
    if (!s && !told) {
        told = true;
        log("immediate-mode drawing without an interface service: nothing is drawn");
    }
    return s;
}

void push_image(ui_system& s, const screen_rect& r, name_id texture, color tint) {
    if (tint.a <= 0) return;
    draw_command cmd;
    cmd.rect = r;
    cmd.texture = texture;
    cmd.tint = tint;
    s.gui_draw_list().commands.push_back(std::move(cmd));
}

void push_text(ui_system& s, const screen_rect& r, std::string_view text, const style& st) {
    if (text.empty() || st.text_color.a <= 0) return;
    draw_command cmd;
    cmd.type = draw_command::kind::text;
    cmd.rect = r;
    cmd.tint = st.text_color;
    cmd.text = std::string(text);
    cmd.font_size = st.font_size;
    cmd.align = st.align;
    s.gui_draw_list().commands.push_back(std::move(cmd));
}

enum class control_state { idle, held, clicked };

// A released touch returns at once, so a click wins over another finger still holding the same
// control, whatever their order in the list.
control_state state_of(const ui_system& s, const screen_rect& r) {
    control_state st = control_state::idle;
    for (const auto& t : s.gui_touches()) {
        // Both ends must lie inside: a finger that slides off stops holding, one that slides back
        // holds again, and one that began elsewhere never counts.
        if (t.on_canvas || t.canceled || !r.contains(t.start) || !r.contains(t.current)) continue;
        if (t.released) return control_state::clicked;
        st = control_state::held;
    }
    return st;
}

control_state control(const screen_rect& r, std::string_view caption, const style& st) {
    ui_system* s = ui();
    if (!s) return control_state::idle;
    // Noted even when idle or fully transparent, since the rectangle is reported before any touch
    // or colour is looked at.
    s->note_gui_control(r);
    control_state state = state_of(*s, r);
    bool down = state == control_state::held;
    // Without a pressed texture the normal one stays, but the tint below still changes, so the
    // press remains visible.
    name_id tex = down && !st.pressed_texture.empty() ? st.pressed_texture : st.texture;
    push_image(*s, r, tex, down ? st.pressed_background : st.background);
    push_text(*s, r, caption, st);
    return state;
}

}  // namespace

style style::textured(std::string_view texture_name, color tint) {
    style s;
    s.texture = intern(texture_name);
    s.background = tint;
    // Derived from the tint because the default pressed background is a dark grey that would
    // discolour the texture. White becomes 0.78 grey; alpha is kept.
    s.pressed_background = {tint.r * 0.78f, tint.g * 0.78f, tint.b * 0.78f, tint.a};
    return s;
}

void draw_texture(const screen_rect& r, name_id texture, color tint) {
    if (ui_system* s = ui()) push_image(*s, r, texture, tint);
}

void draw_texture(const screen_rect& r, std::string_view texture, color tint) {
    draw_texture(r, texture.empty() ? name_id{} : intern(texture), tint);
}

void box(const screen_rect& r, const style& st) {
    if (ui_system* s = ui()) push_image(*s, r, st.texture, st.background);
}

void label(const screen_rect& r, std::string_view text, const style& st) {
    if (ui_system* s = ui()) {
        push_image(*s, r, st.texture, st.background);
        push_text(*s, r, text, st);
    }
}

bool button(const screen_rect& r, std::string_view caption, const style& st) {
    return control(r, caption, st) == control_state::clicked;
}

bool repeat_button(const screen_rect& r, std::string_view caption, const style& st) {
    // Held and clicked exclude each other, so this is already false in the pass where the touch is
    // released.
    return control(r, caption, st) == control_state::held;
}

}  // namespace engine::gui
