#pragma once
// Private to the renderer: PNG files as RGBA rows, top row first (stb_image / stb_image_write).

#include <cstdint>
#include <string>
#include <vector>

namespace engine::png {

bool read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);
bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::png
