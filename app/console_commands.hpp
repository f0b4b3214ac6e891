#pragma once
// The console's commands as a table: a row holds a command's words, the forms of its arguments,
// its help line and what it does. Adding a command is adding a row; `help` and the README's
// list are the same table.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class world;
class progress_store;
}  // namespace engine

namespace app {

class console_actions;

// How an argument is read: one word, a whole number, a finite number, a stored value's kind
// (int, float or text), or the rest of the line (possibly empty for optional_rest).
enum class form { word, integer, number, kind, rest, optional_rest };

struct argument {
    form kind;
    const char* name;  // as the usage shows it: "N", "KEY"
};

// What a running command reaches: the game, its arguments, and where it leaves its answer.
struct console_call {
    engine::world& world;
    engine::progress_store& store;
    console_actions& actions;
    const std::vector<std::string>& args;
    std::string output;  // shown to the player (printed for a script)
    bool quit = false;
};

struct command_row {
    const char* words;  // "level", "store set"
    std::vector<argument> arguments;
    const char* help;
    // A check beyond the argument forms, made when the script is read: empty, or why not.
    std::string (*check)(const std::vector<std::string>& args);
    // Carries the command out: empty, or why it could not be done (or what was found instead).
    std::string (*run)(console_call& call);
};

const std::vector<command_row>& command_rows();
// The row with exactly these words, or nullptr.
const command_row* find_command(std::string_view words);
// Whether some row's words begin with `first` and go on ("store" of "store set").
bool starts_a_longer_command(std::string_view first);
// "store set KEY KIND VALUE", "send TAG NAME [ARG]".
std::string usage(const command_row& row);

// Argument values, as the forms have checked them.
bool is_int(const std::string& s);
bool is_number(const std::string& s);  // finite only: "inf" and "nan" are not numbers here
int to_int(const std::string& s);
float to_float(const std::string& s);

}  // namespace app
