#pragma once
// The scope's optics: its field of view is 40 degrees at slider 0 and narrows by the rifle's
// zoom threshold (5 x zoom level + 15 degrees) per unit of slider. The zoom slider runs from 0
// to slider_max and opens at slider_start, where the default rifle (zoom level 1) sees 8
// degrees: a soldier at the far end of the levels' engagement band then stands 60 pixels tall.
// The view never narrows past min_fov, however far the upgrades push the threshold.

#include <algorithm>

namespace game::scope_optics {

inline constexpr float base_fov = 40;
inline constexpr float min_fov = 2;
inline constexpr float slider_max = 1.75f;
inline constexpr float slider_start = 1.6f;
inline constexpr int default_zoom_level = 1;

constexpr float zoom_threshold(int zoom_level) { return 5.0f * static_cast<float>(zoom_level) + 15.0f; }
constexpr float field_of_view(float slider, float threshold) { return std::max(base_fov - slider * threshold, min_fov); }

}  // namespace game::scope_optics
