/*
 * Picks the folder the content is read from, a command line choice winning over the located
 * default.
 */
#include "content/content_dir.hpp"

#include <string>

#include "engine/core/assets.hpp"

namespace content {

std::filesystem::path default_content_dir() { return engine::assets::locate("content", SNIPER_CONTENT_DIR); }

std::filesystem::path content_dir_from_args(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--content-dir";
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == flag && i + 1 < argc) return argv[i + 1];
        // At least one character must follow the "=", so a bare "--content-dir=" falls through to
        // the default.
        if (a.size() > flag.size() + 1 && a.substr(0, flag.size()) == flag && a[flag.size()] == '=')
            return std::filesystem::path(std::string(a.substr(flag.size() + 1)));
    }
    return default_content_dir();
}

}  // namespace content
