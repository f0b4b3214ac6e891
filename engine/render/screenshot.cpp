/*
 * Reads back the rendered pixels, forces each alpha byte to 255 and writes them as a PNG,
 * reporting the outcome in both the log and the return value.
 */
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

bool renderer::save_screenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels = read_pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
    if (!png::write(path, width(), height(), pixels)) {
        log("screenshot not written: " + path);
        return false;
    }
    log("screenshot written: " + path);
    return true;
}

}  // namespace engine
