#include "app/console.hpp"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/store/progress_store.hpp"

namespace app {
namespace {

// How each argument of a command is read: a word, a number, or the rest of the line.
enum class form { word, integer, number, kind, rest, optional_rest };

struct verb_syntax {
    const char* verb;
    std::vector<form> forms;
};

const std::vector<verb_syntax>& verbs() {
    static const std::vector<verb_syntax> v{
        {"level", {form::integer}},          {"start", {}},
        {"press", {form::word}},             {"fire", {}},
        {"zoom", {}},                        {"slider", {form::number}},
        {"drag", {form::number, form::number}}, {"aim", {form::word}},
        {"wait", {form::number}},            {"frames", {form::integer}},
        {"autoplay", {}},                    {"send", {form::word, form::word, form::optional_rest}},
        {"store set", {form::word, form::kind, form::rest}},
        {"expect store", {form::word, form::rest}},
        {"expect count", {form::word, form::integer}},
        {"expect text", {form::word, form::optional_rest}},
        {"expect log", {form::rest}},        {"screenshot", {form::rest}},
        {"quit", {}},
    };
    return v;
}

bool is_int(const std::string& s) {
    int v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

bool is_number(const std::string& s) {
    float v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Drops a comment: "#" at the start or after white space.
std::string strip_comment(const std::string& s) {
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

float to_float(const std::string& s) {
    float v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

int to_int_arg(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

std::optional<command> parse_line(const std::string& raw, int number, parse_error& error) {
    std::string rest = trim(strip_comment(raw));
    if (rest.empty()) return std::nullopt;
    command c;
    c.line = number;
    c.verb = next_word(rest);
    if (c.verb == "expect" || c.verb == "store") {
        std::string second = next_word(rest);
        c.verb.append(1, ' ').append(second);
    }
    const verb_syntax* syntax = nullptr;
    for (const auto& v : verbs())
        if (c.verb == v.verb) syntax = &v;
    if (!syntax) {
        error = {number, "\"" + c.verb + "\" is not a command"};
        return std::nullopt;
    }
    for (form f : syntax->forms) {
        std::string arg = (f == form::rest || f == form::optional_rest) ? trim(rest) : next_word(rest);
        if (f == form::rest || f == form::optional_rest) rest.clear();
        bool ok = !arg.empty() || f == form::optional_rest;
        if (ok && f == form::integer) ok = is_int(arg);
        if (ok && f == form::number) ok = is_number(arg);
        if (ok && f == form::kind) ok = arg == "int" || arg == "float" || arg == "text";
        if (!ok) {
            error = {number, c.verb + ": " + (arg.empty() ? "an argument is missing" : "\"" + arg + "\" is not valid here")};
            return std::nullopt;
        }
        c.args.push_back(arg);
    }
    if (!trim(rest).empty()) {
        error = {number, c.verb + ": unexpected \"" + trim(rest) + "\""};
        return std::nullopt;
    }
    if (c.verb == "store set") {
        const std::string& kind = c.args[1];
        if ((kind == "int" && !is_int(c.args[2])) || (kind == "float" && !is_number(c.args[2]))) {
            error = {number, "store set: \"" + c.args[2] + "\" is not " + (kind == "int" ? "an int" : "a float")};
            return std::nullopt;
        }
    }
    if ((c.verb == "frames" || c.verb == "expect count") && to_int_arg(c.args.back()) < 0) {
        error = {number, c.verb + ": the count cannot be negative"};
        return std::nullopt;
    }
    if (c.verb == "wait" && to_float(c.args[0]) < 0) {
        error = {number, "wait: the time cannot be negative"};
        return std::nullopt;
    }
    return c;
}

std::optional<std::vector<command>> parse_script(const std::string& text, parse_error& error) {
    std::vector<command> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        error = {0, {}};
        auto c = parse_line(line, number, error);
        if (!error.why.empty()) return std::nullopt;
        if (c) out.push_back(std::move(*c));
    }
    return out;
}

console_result console::run(const std::vector<command>& commands) {
    for (const auto& c : commands) {
        std::string problem = execute(c);
        if (!problem.empty()) {
            std::fprintf(stderr, "line %d: %s\n", c.line, problem.c_str());
            return console_result::failed_expectation;
        }
        if (quit_) return console_result::quit;
    }
    return console_result::done;
}

std::string console::run_interactive(const std::string& line) {
    parse_error error{0, {}};
    auto c = parse_line(line, 1, error);
    if (!error.why.empty()) return error.why;
    if (!c) return {};
    std::string problem = execute(*c);
    return problem.empty() ? "ok" : problem;
}

std::string console::execute(const command& c) {
    const auto& a = c.args;
    if (c.verb == "level") return actions_.set_level(to_int_arg(a[0]));
    if (c.verb == "start") return actions_.start();
    if (c.verb == "press") return actions_.press(a[0]);
    if (c.verb == "fire") return actions_.fire();
    if (c.verb == "zoom") return actions_.zoom();
    if (c.verb == "slider") return actions_.slider(to_float(a[0]));
    if (c.verb == "drag") return actions_.drag(to_float(a[0]), to_float(a[1]));
    if (c.verb == "aim") return actions_.aim(a[0]);
    if (c.verb == "autoplay") return actions_.autoplay();
    if (c.verb == "screenshot") return actions_.screenshot(a[0]);
    if (c.verb == "wait") {
        actions_.run_seconds(to_float(a[0]));
        return {};
    }
    if (c.verb == "frames") {
        actions_.run_frames(to_int_arg(a[0]));
        return {};
    }
    if (c.verb == "quit") {
        quit_ = true;
        actions_.quit();
        return {};
    }
    if (c.verb == "send") {
        engine::object* target = world_.find_with_tag(a[0]);
        if (!target) return "send: no active object is tagged \"" + a[0] + "\"";
        engine::message_arg arg;
        if (a[2].empty()) arg = {};
        else if (is_int(a[2])) arg = engine::message_arg(to_int_arg(a[2]));
        else if (is_number(a[2])) arg = engine::message_arg(to_float(a[2]));
        else arg = engine::message_arg(std::string_view(a[2]));
        world_.send(*target, engine::intern(a[1]), arg);
        return {};
    }
    if (c.verb == "store set") {
        if (a[1] == "int") store_.set_int(a[0], to_int_arg(a[2]));
        else if (a[1] == "float") store_.set_float(a[0], to_float(a[2]));
        else store_.set_text(a[0], a[2]);
        return {};
    }
    return expect(c);
}

// A stored value as text, whatever kind it was written with ("absent" when missing). Two reads
// with different defaults tell the kind: only a key of that kind ignores the default.
static std::string stored_as_text(const engine::progress_store& s, const std::string& key) {
    if (!s.has(key)) return "absent";
    if (s.get_int(key, 0) == s.get_int(key, 1)) return std::to_string(s.get_int(key));
    if (s.get_float(key, 0.0f) == s.get_float(key, 1.0f)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(s.get_float(key)));
        return buf;
    }
    return s.get_text(key);
}

std::string console::expect(const command& c) {
    const auto& a = c.args;
    if (c.verb == "expect store") {
        std::string found = stored_as_text(store_, a[0]);
        bool same = found == a[1] || (is_number(found) && is_number(a[1]) && to_float(found) == to_float(a[1]));
        return same ? std::string{} : "expected store " + a[0] + " = " + a[1] + ", found " + found;
    }
    if (c.verb == "expect count") {
        auto n = world_.find_all_with_tag(a[0]).size();
        return static_cast<int>(n) == to_int_arg(a[1])
                   ? std::string{}
                   : "expected " + a[1] + " active objects tagged " + a[0] + ", found " + std::to_string(n);
    }
    if (c.verb == "expect text") {
        std::string found;
        std::string problem = actions_.label_text(a[0], found);
        if (!problem.empty()) return problem;
        return found == a[1] ? std::string{} : "expected text \"" + a[1] + "\" on " + a[0] + ", found \"" + found + "\"";
    }
    if (c.verb == "expect log") {
        return engine::log_control::contains(a[0]) ? std::string{} : "expected a log line containing \"" + a[0] + "\", found none";
    }
    return "\"" + c.verb + "\" is not a command";
}

}  // namespace app
