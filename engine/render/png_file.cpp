/*
 * Converts between PNG files and tightly packed RGBA bytes; both directions report failure by
 * returning false.
 */
#include "engine/render/png_file.hpp"

#include "engine/render/stb_quiet.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
SNIPER_STB_BEGIN
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
SNIPER_STB_END

namespace engine::png {

bool read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    int channels = 0;
    // The 4 makes stb expand grey or RGB files to RGBA; `channels` receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return false;
    rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // stb trusts the dimensions, so a short buffer would be read past its end. A 2x2 image needs
    // exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine::png
