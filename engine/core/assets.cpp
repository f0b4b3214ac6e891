/*
 * Keeps one process-wide asset folder and builds data paths from it, falling back to the caller's
 * desktop path while it is empty.
 */
#include "engine/core/assets.hpp"

namespace engine::assets {
namespace {

std::filesystem::path& chosen() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void set_folder(const std::filesystem::path& folder) { chosen() = folder; }

const std::filesystem::path& folder() { return chosen(); }

std::filesystem::path locate(std::string_view relative, const std::filesystem::path& desktop_location) {
    // With the folder /data, "sounds" gives /data/sounds; an absolute `relative` would replace the
    // folder, as path's operator/ does.
    return chosen().empty() ? desktop_location : chosen() / std::filesystem::path(relative);
}

}  // namespace engine::assets
