#pragma once
// A camera component: what an object sees, drawn in depth order (lower depth first).
//
// Screen points: pixels with the origin at the BOTTOM-LEFT corner, x right, y up — the same
// convention as touches (engine/input/touch.hpp), so a touch position can be turned into a ray
// directly. (0, 0) is the lower-left corner; (width/2, height/2) the centre. The screen size is
// the input service's (the window's), or 1280x720 when the world has no input service.

#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct ray {
    vec3 origin;
    vec3 direction;  // unit length
    vec3 point_at(float distance) const { return origin + direction * distance; }
};

enum class camera_clear : std::uint8_t {
    sky,          // colour and depth: the sky of the render settings (or the background colour)
    solid_color,  // colour and depth: the background colour
    depth_only,   // draws over what lower-depth cameras drew (the rifle model, the kill-cam)
    nothing,
};

class camera : public behaviour_of<camera> {
public:
    static constexpr const char* type_name = "camera";
    static constexpr std::uint32_t all_layers = 0xFFFFFFFFu;

    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    float depth = 0;              // draw order: lower first
    float aspect_override = 0;    // 0: the screen's width / height
    camera_clear clear = camera_clear::sky;
    color background{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t culling_mask = all_layers;  // bit n: objects on layer n are drawn
    bool mirror_x = false;  // the picture mirrored left to right (the rifle held in the left hand)

    // The enabled camera on the active object tagged "MainCamera", or nullptr.
    static camera* main();

    float aspect() const;
    vec2 screen_size() const;  // pixels
    mat4 view_matrix() const;
    mat4 projection_matrix() const;

    ray screen_point_to_ray(vec2 screen_px) const;
    // (x, y) pixels and z = distance in front of the camera (along its forward) -> world point.
    vec3 screen_to_world_point(const vec3& screen_px_and_depth) const;
    // World point -> (x, y) pixels and z = distance in front of the camera.
    vec3 world_to_screen_point(const vec3& world_point) const;

    void on_enable() override;
    void on_disable() override;
    ~camera() override;
};

}  // namespace engine
