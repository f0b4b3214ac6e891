#pragma once
// The diagnostic log. Lines go to standard error (when echo is on) and to a bounded memory
// buffer that tests and the console read. Warnings and faults always echo; debug lines (the
// development prints, expected failures of optional work, device chatter) echo only when
// verbose, but the buffer keeps them all. The game can switch logging off as a whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log(std::string_view line);
void log_debug(std::string_view line);  // echoed only when verbose

namespace log_control {
void set_enabled(bool on);  // off: log() drops lines
bool enabled();
void set_echo(bool on);     // on: lines are also written to standard error
void set_verbose(bool on);  // on: debug lines are echoed too
bool verbose();
std::vector<std::string> lines();          // what was logged, oldest first
bool contains(std::string_view fragment);  // some line contains the fragment
std::size_t count_containing(std::string_view fragment);  // how many lines contain it
void clear();
}  // namespace log_control

}  // namespace engine
