// The console's script reader: any text is either a list of checked commands or one error
// that names a line of the script.
#include <cstdlib>
#include <string>

#include "app/console.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::as_text(data, size));
    app::parse_error error{0, {}};
    const auto commands = app::parse_script(text, error);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (!commands) {
        if (error.why.empty() || error.line < 1 || error.line > lines) std::abort();  // an error must say where
        return 0;
    }
    int previous = 0;
    for (const app::command& c : *commands) {
        if (c.verb.empty() || c.line <= previous || c.line > lines) std::abort();
        previous = c.line;
    }
    return 0;
}
