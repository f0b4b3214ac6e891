/*
 * Collects typed characters into a line, hands the finished line over once and draws the recent
 * exchange. Return moves the line into a one-place slot that take_line empties; the caller gives
 * the answer back through show, which shares the capped history with the echoed commands.
 */
#include "app/in_game_console.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/gui.hpp"

namespace app {
namespace {
constexpr std::size_t kept_answers = 6;

// Drops the last UTF-8 character.
void erase_last(std::string& s) {
    // Continuation bytes have the form 10xxxxxx, so popping goes on until a lead or ASCII byte is
    // gone: for C3 A9, A9 is dropped and the loop continues, then C3 ends it.
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

// While open, the console owns the keyboard: a space typed is a space, not a shot. Esc closes
// it without pausing the game: the key that closes it is still the console's for that frame.
void in_game_console::update() {
    auto* in = w().service<engine::input>();
    if (!in) return;
    in->set_keyboard_owned(open_);
    const bool toggled = in->typing_key_down(engine::key::backquote);
    if (toggled || (open_ && in->typing_key_down(engine::key::escape))) {
        // Backquote flips the state, while Escape can only close, since toggled is then false. An
        // unfinished line survives closing.
        open_ = toggled && !open_;
        if (open_) in->set_keyboard_owned(true);
        return;
    }
    if (!open_) return;
    // The backquote is the toggle key, so it can never be part of a command.
    for (char c : in->typed_text())
        if (c != '`') line_ += c;
    if (in->typing_key_down(engine::key::backspace)) erase_last(line_);
    if (in->typing_key_down(engine::key::return_key) && !line_.empty()) {
        history_.push_back("> " + line_);
        // The slot holds one line: a second Return before take_line replaces the first command,
        // though both stay in the history.
        finished_ = std::move(line_);
        line_.clear();
    }
    while (history_.size() > kept_answers) history_.pop_front();
}

std::optional<std::string> in_game_console::take_line() { return std::exchange(finished_, std::nullopt); }

void in_game_console::show(const std::string& answer) {
    if (!answer.empty()) history_.push_back(answer);
    while (history_.size() > kept_answers) history_.pop_front();
}

void in_game_console::on_gui() {
    if (!open_) return;
    auto* in = w().service<engine::input>();
    float width = in ? float(in->screen_width()) : 1280.0f;
    engine::gui::style back;
    back.background = {0, 0, 0, 0.7f};
    float line_h = 26;
    float top = 0;
    engine::gui::box({0, top, width, line_h * float(kept_answers + 1) + 8}, back);
    engine::gui::style text = engine::gui::style::label();
    text.font_size = 20;
    float y = top + 4;
    for (const auto& h : history_) {
        engine::gui::label({10, y, width - 20, line_h}, h, text);
        y += line_h;
    }
    // The typing line sits below the six history rows, at 4 + 26 * 6 = 160, inside a box 190 high.
    engine::gui::label({10, top + 4 + line_h * float(kept_answers), width - 20, line_h}, "] " + line_ + "_", text);
}

}  // namespace app
