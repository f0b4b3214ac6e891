/*
 * Computes a canvas's uniform screen scale and registers the canvas with the interface service
 * while it is enabled.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

float canvas::scale_factor(int screen_width, int screen_height) const {
    if (screen_width <= 0 || screen_height <= 0 || reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1.0f;
    float log_w = std::log2(static_cast<float>(screen_width) / reference_resolution.x);
    float log_h = std::log2(static_cast<float>(screen_height) / reference_resolution.y);
    // Averaging logarithms lets doubling and halving cancel out: at match 0.5, twice the reference
    // width and half its height give 1 and -1, so the scale is 1.
    return std::exp2(lerp(log_w, log_h, clamp01(match_width_or_height)));
}

void canvas::on_enable() {
    if (auto* ui = w().service<ui_system>()) ui->add_canvas(*this);
    else log("canvas \"" + owner().name() + "\" has no interface service to draw it");
}

void canvas::on_disable() {
    if (auto* ui = w().service<ui_system>()) ui->remove_canvas(*this);
}

}  // namespace engine
