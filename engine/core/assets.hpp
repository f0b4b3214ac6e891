#pragma once
// Where the game's data files are read from. On the desktop each kind stays where the build
// keeps it (the level data in the source tree, the sounds in the build folder, the fonts where
// Debian installs them). A phone has one folder for all of them, its packed assets unpacked:
// set it, and every kind is read from below it ("content", "sounds", "fonts").

#include <filesystem>
#include <string_view>

namespace engine::assets {

void set_folder(const std::filesystem::path& folder);  // empty: back to the desktop locations
const std::filesystem::path& folder();
// `relative` below the asset folder when one is set, else `desktop_location`.
std::filesystem::path locate(std::string_view relative, const std::filesystem::path& desktop_location);

}  // namespace engine::assets
