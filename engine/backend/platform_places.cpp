#include "engine/backend/platform_places.hpp"

#include <filesystem>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/sdl/sdl_library.hpp"

#if !defined(__ANDROID__)
#include <pwd.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

// POSIX leaves this declaration to the program; it passes our environment on to xdg-open.
extern char** environ;
#endif

namespace engine {

#if defined(__ANDROID__)

std::string default_data_folder() {
    const char* internal = SDL_AndroidGetInternalStoragePath();
    if (internal == nullptr) {
        log(std::string("no app data folder: ") + SDL_GetError());
        return ".";
    }
    return internal;
}

bool open_with_platform(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    log("could not open " + address + ": " + SDL_GetError());
    return false;
}

#else

namespace {

// An unset or empty HOME falls back to the user database, then to the current folder.
std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return ".";
}

}  // namespace

std::string default_data_folder() {
    namespace fs = std::filesystem;
    // The XDG rules ask for relative values to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return (fs::path(xdg) / "sniper").string();
    return (fs::path(home_folder()) / ".local" / "share" / "sniper").string();
}

bool open_with_platform(const std::string& address) {
    std::string url = address;
    std::array<char*, 3> argv{const_cast<char*>("xdg-open"), url.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        // A desktop without a browser: the caller says where the page is; a debug line here.
        log_debug("could not start xdg-open for " + url);
        return false;
    }
    return true;
}

#endif

// The clipboard needs SDL's video: without a window (or a display) it is a log line.
bool copy_with_platform(const std::string& text) {
    const sdl_functions* sdl = engine::sdl();
    if (sdl && sdl->SetClipboardText(text.c_str()) == 0) return true;
    log("could not copy to the clipboard: " + std::string(sdl ? sdl->GetError() : sdl_error()));
    return false;
}

}  // namespace engine
