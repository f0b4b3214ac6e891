#pragma once
// The console: one command a line ("#" starts a comment), from a file (--exec) or typed in the
// game. A whole script is checked before anything runs, so a bad line changes nothing. The
// commands themselves are the rows of app/console_commands.

#include <optional>
#include <string>
#include <vector>

namespace engine {
class world;
class progress_store;
}  // namespace engine

namespace app {

struct command_row;

struct command {
    int line = 0;
    std::string verb;               // "level", "expect count", "store set", ...
    std::vector<std::string> args;  // already checked for count and form
    const command_row* row = nullptr;
};

struct parse_error {
    int line;
    std::string why;
};

// Parses a whole script; on the first bad line returns nothing and fills `error`.
std::optional<std::vector<command>> parse_script(const std::string& text, parse_error& error);
std::optional<command> parse_line(const std::string& line, int number, parse_error& error);

// What the console asks of the running game; each returns an empty string or why it failed.
class console_actions {
public:
    virtual ~console_actions() = default;
    virtual std::string set_level(int level) = 0;
    virtual std::string press(const std::string& object_name) = 0;  // click its active button
    virtual std::string start() = 0;
    virtual std::string fire() = 0;
    virtual std::string zoom() = 0;
    virtual std::string skip_kill_cam() = 0;  // taps the screen while a kill-cam runs
    virtual std::string slider(float value) = 0;
    virtual std::string drag(float dx, float dy) = 0;
    virtual std::string aim(const std::string& tag) = 0;
    virtual std::string autoplay() = 0;  // plays on until the mission ends
    virtual std::string screenshot(const std::string& file) = 0;
    virtual std::string label_text(const std::string& object_name, std::string& out) = 0;
    virtual std::string mission_mode(int& out) = 0;  // InGameGUI's Mode
    virtual void run_frames(int n) = 0;
    virtual void run_seconds(float game_seconds) = 0;
    virtual void quit() = 0;
    // The run's frame limit (--frames) is reached: nothing that takes frames runs any more.
    virtual bool out_of_frames() const { return false; }
};

enum class console_result { done, quit, failed_expectation };

class console {
public:
    console(engine::world& w, engine::progress_store& store, console_actions& actions)
        : world_(w), store_(store), actions_(actions) {}
    // Runs checked commands in order. A failed expectation prints the line number and what was
    // found (exit code 3 for the caller); a command that cannot be carried out is reported the
    // same way. Once the frame limit is reached the rest of the script is left out, with a line
    // that says so. What a command answers (help) goes to standard output.
    console_result run(const std::vector<command>& commands);
    // One typed line from the in-game console; returns what to show.
    std::string run_interactive(const std::string& line);

private:
    std::string execute(const command& c, std::string& output);  // empty: fine; else what went wrong

    engine::world& world_;
    engine::progress_store& store_;
    console_actions& actions_;
    bool quit_ = false;
};

}  // namespace app
