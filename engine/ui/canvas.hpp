#pragma once
// The root of an on-screen interface. Its children are laid out in reference pixels of a
// 1280x720 design and scaled to the real screen by one uniform factor:
//   scale = 2 ^ lerp(log2(screen_w / ref_w), log2(screen_h / ref_h), match_width_or_height)
// The game matches the height (1) by default: phones held in landscape are wider than 16:9,
// so the layout keeps its full height and the extra width goes to the sides, where elements
// anchored to the corners and edges follow the screen's edges.
// Canvases draw in ascending sort order (ties: the order they were enabled); later is on top.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class canvas : public behaviour_of<canvas> {
public:
    static constexpr const char* type_name = "canvas";

    vec2 reference_resolution{1280, 720};
    float match_width_or_height = 1.0f;  // 0: match the width, 1: match the height
    int sort_order = 0;

    float scale_factor(int screen_width, int screen_height) const;

    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
