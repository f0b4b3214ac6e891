/*
 * Carries a camera's settings as one plain value and copies them onto a camera component newly
 * added to an object.
 */
#pragma once
// One way to put a camera on a template object.

#include <cstdint>

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

namespace content {

// Callers fill this by position, as in {50, 0.05f, 10, 1, ...}, so swapping two float fields would
// still compile.
struct camera_setup {
    float field_of_view = 60;
    float near_clip = 0.3f;
    float far_clip = 1600;
    float depth = 0;
    engine::camera_clear clear = engine::camera_clear::sky;
    std::uint32_t culling_mask = engine::camera::all_layers;
};

inline engine::camera& add_camera(engine::object& o, const camera_setup& s) {
    auto& cam = o.add<engine::camera>();
    cam.field_of_view = s.field_of_view;
    cam.near_clip = s.near_clip;
    cam.far_clip = s.far_clip;
    cam.depth = s.depth;
    cam.clear = s.clear;
    cam.culling_mask = s.culling_mask;
    return cam;
}

}  // namespace content
