#pragma once
// The content the scenes are built from, read and checked once per data folder and kept for
// the run: a scene load or a level placement never reads the files again.

#include <filesystem>

#include "content/content_check.hpp"

namespace content {

// The folder the scenes read (the source tree's data unless set, e.g. from --content-dir).
void set_scene_content_dir(const std::filesystem::path& dir);
const std::filesystem::path& scene_content_dir();

// The loaded content of the scene folder; faults are logged once, at the first load.
const content_set& scene_content();

// The level the mission scene plays: GameManager's level, 0 read as 1, past the table as 1.
int mission_level(const content_set& c);

// Why the mission scene cannot play its level from the scene folder, each fault naming its
// file; empty when it can.
std::vector<std::string> mission_load_failures();

}  // namespace content
