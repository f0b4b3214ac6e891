/*
 * Turns console text into checked commands and runs them against the game. parse_script feeds each
 * line to parse_line, which looks up the verb's row and tests the arguments against it; one bad
 * line discards the whole script before anything has run. run and run_interactive both go through
 * execute, which calls the row's handler and gets back an empty string on success. A quit request
 * is remembered in quit_, which run reads after each command.
 */
#include "app/console.hpp"

#include <cstdio>
#include <sstream>

#include "app/console_commands.hpp"

namespace app {
namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    // The carriage return is in the set because getline leaves it on lines that end in CR LF.
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Drops a comment: "#" at the start or after white space.
std::string strip_comment(const std::string& s) {
    // A "#" inside a word stays: "press a#b # note" is cut to "press a#b ".
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// Splits off the next word of `rest`.
std::string next_word(std::string& rest) {
    rest = trim(rest);
    auto cut = rest.find_first_of(" \t");
    std::string w = rest.substr(0, cut);
    rest = cut == std::string::npos ? std::string{} : rest.substr(cut + 1);
    return w;
}

// An empty argument passes only as optional_rest; forms without a test of their own accept any
// text that is not empty.
bool fits(form f, const std::string& arg) {
    if (arg.empty()) return f == form::optional_rest;
    if (f == form::integer) return is_int(arg);
    if (f == form::number) return is_number(arg);
    if (f == form::kind) return arg == "int" || arg == "float" || arg == "text";
    return true;
}

}  // namespace

std::optional<command> parse_line(const std::string& raw, int number, parse_error& error) {
    std::string rest = trim(strip_comment(raw));
    if (rest.empty()) return std::nullopt;
    command c;
    c.line = number;
    c.verb = next_word(rest);
    // For a two-word verb, "expect count 3" gives "expect count" and leaves "3" in `rest` for the
    // arguments.
    if (starts_a_longer_command(c.verb)) c.verb.append(1, ' ').append(next_word(rest));
    c.row = find_command(c.verb);
    if (!c.row) {
        error = {number, "\"" + c.verb + "\" is not a command"};
        return std::nullopt;
    }
    for (const argument& a : c.row->arguments) {
        bool whole_rest = a.kind == form::rest || a.kind == form::optional_rest;
        std::string arg = whole_rest ? trim(rest) : next_word(rest);
        // Emptied so that the check for leftover text after the loop passes.
        if (whole_rest) rest.clear();
        if (!fits(a.kind, arg)) {
            error = {number, c.verb + ": " + (arg.empty() ? "an argument is missing" : "\"" + arg + "\" is not valid here")};
            return std::nullopt;
        }
        c.args.push_back(arg);
    }
    if (!trim(rest).empty()) {
        error = {number, c.verb + ": unexpected \"" + trim(rest) + "\""};
        return std::nullopt;
    }
    if (std::string why = c.row->check(c.args); !why.empty()) {
        error = {number, c.verb + ": " + why};
        return std::nullopt;
    }
    return c;
}

std::optional<std::vector<command>> parse_script(const std::string& text, parse_error& error) {
    std::vector<command> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // parse_line returns nothing for a blank line as well as a bad one, so `why` alone tells
        // them apart; text left in it by the caller would make a blank line look bad.
        error = {0, {}};
        auto c = parse_line(line, number, error);
        if (!error.why.empty()) return std::nullopt;
        if (c) out.push_back(std::move(*c));
    }
    return out;
}

console_result console::run(const std::vector<command>& commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const command& c = commands[i];
        std::string output;
        std::string problem = execute(c, output);
        if (!output.empty()) std::fputs(output.c_str(), stdout);
        if (!problem.empty()) {
            std::fprintf(stderr, "line %d: %s\n", c.line, problem.c_str());
            return console_result::failed_expectation;
        }
        if (quit_) return console_result::quit;
        // Reaching the limit during the last command leaves nothing out, so no message is printed.
        if (actions_.out_of_frames() && i + 1 < commands.size()) {
            std::fprintf(stderr, "sniper: the frame limit is reached during line %d; the rest of the script does not run\n",
                         c.line);
            return console_result::done;
        }
    }
    return console_result::done;
}

std::string console::run_interactive(const std::string& line) {
    parse_error error{0, {}};
    auto c = parse_line(line, 1, error);
    if (!error.why.empty()) return error.why;
    if (!c) return {};
    std::string output;
    std::string problem = execute(*c, output);
    if (!problem.empty()) return problem;
    return output.empty() ? "ok" : output;
}

std::string console::execute(const command& c, std::string& output) {
    // A command built without parse_line may have no row, so it is looked up by verb here.
    const command_row* row = c.row ? c.row : find_command(c.verb);
    if (!row) return "\"" + c.verb + "\" is not a command";
    console_call call{world_, store_, actions_, c.args, {}, false};
    std::string problem = row->run(call);
    output = std::move(call.output);
    // Set but never cleared, so a quit outlasts the call that asked for it.
    if (call.quit) quit_ = true;
    return problem;
}

}  // namespace app
