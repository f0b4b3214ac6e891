#pragma once
// Where the content data lives at run time: the source tree's content/data by default (set at
// build time), "content" below the asset folder when one is set (--asset-dir), or a folder
// given on the command line with --content-dir DIR.

#include <filesystem>
#include <string_view>

namespace content {

std::filesystem::path default_content_dir();
// The folder after "--content-dir" (or "--content-dir=DIR") among the arguments, else the default.
std::filesystem::path content_dir_from_args(int argc, const char* const* argv);

}  // namespace content
