#pragma once
// The in-game console of the desktop build: the backquote key opens and closes it, typed
// lines run as console commands between frames, and the last answers show above the line.

#include <deque>
#include <optional>
#include <string>

#include "engine/core/behaviour.hpp"

namespace app {

class in_game_console : public engine::behaviour_of<in_game_console> {
public:
    static constexpr const char* type_name = "in_game_console";

    void update() override;  // typing
    void on_gui() override;  // drawing
    bool is_open() const { return open_; }
    // The line the player finished with Return, once.
    std::optional<std::string> take_line();
    void show(const std::string& answer);

private:
    bool open_ = false;
    std::string line_;
    std::optional<std::string> finished_;
    std::deque<std::string> history_;
};

}  // namespace app
