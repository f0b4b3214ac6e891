#pragma once
// What differs between the desktop and a phone in where things live and how an address opens.
// Only the backend knows; the engine's services are handed the results.

#include <string>

namespace engine {

// The folder of the progress store: the app's own data folder on Android; on the desktop
// $XDG_DATA_HOME/sniper, else ~/.local/share/sniper.
std::string default_data_folder();

// Hands an address to the platform's browser or store (Android's intent, the desktop's
// xdg-open as one argument, never through a shell). False when it could not be started.
bool open_with_platform(const std::string& address);
bool copy_with_platform(const std::string& text);

}  // namespace engine
