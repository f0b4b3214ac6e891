/*
 * Both entry points funnel into one function that checks the switch, prints, then stores; they
 * differ only in the echo condition they pass. The control functions read and change the same
 * shared state.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <deque>

namespace engine {
namespace {

constexpr std::size_t kept_lines = 4096;

struct log_state {
    bool enabled = true;
    bool echo = false;
    bool verbose = false;
    std::deque<std::string> lines;
};

// Built on first call, so a line logged during another file's static initialisation still finds a
// ready buffer.
log_state& state() {
    static log_state s;
    return s;
}

void keep(std::string_view line, bool echo) {
    auto& s = state();
    if (!s.enabled) return;
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (s.lines.size() == kept_lines) s.lines.pop_front();
    s.lines.emplace_back(line);
}

}  // namespace

void log(std::string_view line) { keep(line, state().echo); }
// Verbose has no effect on printing unless echo is on too.
void log_debug(std::string_view line) { keep(line, state().echo && state().verbose); }

namespace log_control {
void set_enabled(bool on) { state().enabled = on; }
bool enabled() { return state().enabled; }
void set_echo(bool on) { state().echo = on; }
void set_verbose(bool on) { state().verbose = on; }
bool verbose() { return state().verbose; }
std::vector<std::string> lines() { return {state().lines.begin(), state().lines.end()}; }
bool contains(std::string_view fragment) { return count_containing(fragment) > 0; }
std::size_t count_containing(std::string_view fragment) {
    std::size_t n = 0;
    for (const auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}
void clear() { state().lines.clear(); }
}  // namespace log_control

}  // namespace engine
