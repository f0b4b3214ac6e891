#include <string>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

bool renderer::save_screenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels = read_pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
    if (pixels.empty() || !stbi_write_png(path.c_str(), width(), height(), 4, pixels.data(), width() * 4)) {
        log("screenshot not written: " + path);
        return false;
    }
    log("screenshot written: " + path);
    return true;
}

}  // namespace engine
