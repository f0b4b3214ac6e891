/*
 * Turns the argument list into an options value, or into an error text and no value. One pass goes
 * over the arguments, and two local helpers fetch and convert the value that follows a flag.
 * Parsing stops at the first bad argument, and a flag given twice keeps its last value.
 */
#include "app/options.hpp"

#include <charconv>

#include "engine/platform/application.hpp"

namespace app {
namespace {

// The whole text must be the number: "12x", an empty text, a leading plus and a value too large
// for T all fail, as does a minus sign when T is unsigned.
template <class T> bool parse_number(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

const char* usage() {
    return "usage: sniper [--headless] [--seed N] [--data-dir DIR] [--frames N] [--level N] [--contract N]\n"
           "              [--exec FILE] [--autoplay] [--missions N] [--screenshot FILE]\n"
           "              [--check-content] [--content-dir DIR] [--asset-dir DIR]\n"
           "              [--date YYYY-MM-DD] [--verbose]\n";
}

std::optional<options> parse_options(const std::vector<std::string>& args, std::string& error) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop doesn't read it again as a
        // flag. Whatever follows is taken, even text that starts with dashes: "--exec --autoplay"
        // makes "--autoplay" the path. The reference a still names the flag, which the messages
        // rely on.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        // The phrase in what serves both messages: "--seed needs a whole number" and "--seed: "x"
        // is not a whole number".
        auto number = [&](auto& out, const char* what) {
            const std::string* v = value(what);
            if (!v) return false;
            if (!parse_number(*v, out)) {
                error = a + ": \"" + *v + "\" is not " + what;
                return false;
            }
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--check-content") o.check_content = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--seed") { if (!number(o.seed, "a whole number")) return std::nullopt; }
        else if (a == "--frames") { if (!number(o.frames, "a whole number")) return std::nullopt; }
        else if (a == "--missions") {
            if (!number(o.missions, "a whole number")) return std::nullopt;
            if (o.missions < 0) {
                error = "--missions: the count cannot be negative";
                return std::nullopt;
            }
        }
        else if (a == "--level") {
            // Parsed into a plain int first, because the option is an optional that stays empty
            // unless the flag is given. Negative levels are accepted here, unlike contracts below
            // 1.
            int level = 0;
            if (!number(level, "a whole number")) return std::nullopt;
            o.level = level;
        } else if (a == "--contract") {
            int contract = 0;
            if (!number(contract, "a whole number")) return std::nullopt;
            if (contract < 1) {
                error = "--contract: contracts are numbered from 1";
                return std::nullopt;
            }
            o.contract = contract;
        } else if (a == "--date") {
            const std::string* v = value("a date, YYYY-MM-DD");
            if (!v) return std::nullopt;
            // The parse only validates; the date is stored as the text that was given.
            if (!engine::application::parse_date(*v)) {
                error = "--date: \"" + *v + "\" is not a date of the form YYYY-MM-DD";
                return std::nullopt;
            }
            o.date = *v;
        } else if (std::string* path = a == "--data-dir"      ? &o.data_dir
                                       : a == "--exec"        ? &o.exec_file
                                       : a == "--content-dir" ? &o.content_dir
                                       : a == "--asset-dir"   ? &o.asset_dir
                                       : a == "--screenshot"  ? &o.screenshot
                                                              : nullptr) {
            // All path flags share this branch: the condition picks the field to fill, and a null
            // pointer means no flag matched.
            const std::string* v = value("a path");
            if (!v) return std::nullopt;
            *path = *v;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
