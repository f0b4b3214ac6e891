/*
 * Finds the main camera, builds its view and projection matrices and converts between screen
 * pixels and world points. Pixel sizes come from the input service, or from defaults when there is
 * none, and the point conversions treat a camera without an owner as sitting unturned at the
 * origin. Enabling, disabling and destroying it keep the renderer informed.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

camera* camera::main() {
    world* w = world::current_or_null();
    if (!w) return nullptr;
    // Tagged objects without an enabled camera are passed over; the first that has one wins.
    for (handle h : w->find_all_with_tag("MainCamera"))
        if (object* o = w->resolve(h))
            if (auto* c = o->get<camera>(); c && c->is_active_and_enabled()) return c;
    return nullptr;
}

vec2 camera::screen_size() const {
    if (has_owner())
        if (auto* in = w().service<input>()) return {static_cast<float>(in->screen_width()), static_cast<float>(in->screen_height())};
    return {static_cast<float>(input::default_screen_width), static_cast<float>(input::default_screen_height)};
}

float camera::aspect() const {
    if (aspect_override > 0) return aspect_override;
    vec2 s = screen_size();
    // 1920 by 1080 gives about 1.78; a zero height gives 1 and no division.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

mat4 camera::view_matrix() const {
    if (!has_owner()) return {};
    // Unit scale, so the owner's own scale does not stretch the view.
    return inverse(trs(owner().position(), owner().rotation(), vec3::one()));
}

mat4 camera::projection_matrix() const {
    mat4 p = perspective(field_of_view, aspect(), near_clip, far_clip);
    if (mirror_x) p.m[0][0] = -p.m[0][0];
    return p;
}

vec3 camera::screen_to_world_point(const vec3& p) const {
    vec2 size = screen_size();
    float tan_half = std::tan(field_of_view * deg_to_rad * 0.5f);
    float nx = size.x > 0 ? 2.0f * p.x / size.x - 1.0f : 0.0f;
    float ny = size.y > 0 ? 2.0f * p.y / size.y - 1.0f : 0.0f;
    // p.z is depth along the view axis, not straight distance. With a 90 degree field, aspect 2
    // and depth 10, the middle of the right edge gives x 20, y 0.
    vec3 local{nx * tan_half * aspect() * p.z, ny * tan_half * p.z, p.z};
    if (!has_owner()) return local;
    return owner().position() + owner().rotation() * local;
}

vec3 camera::world_to_screen_point(const vec3& world_point) const {
    vec3 local = has_owner() ? inverse(owner().rotation()) * (world_point - owner().position()) : world_point;
    vec2 size = screen_size();
    float tan_half = std::tan(field_of_view * deg_to_rad * 0.5f);
    float z = local.z;
    // Keeps the divisions finite at the camera's plane and keeps the sign; the returned z is the
    // unchanged depth, negative behind the camera.
    if (std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
    float nx = local.x / (z * tan_half * aspect());
    float ny = local.y / (z * tan_half);
    return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y, local.z};
}

ray camera::screen_point_to_ray(vec2 screen_px) const {
    vec3 origin = screen_to_world_point({screen_px.x, screen_px.y, near_clip});
    vec3 from = has_owner() ? owner().position() : vec3{};
    // The ray starts on the near plane, so near_clip must not be zero, or there is no direction to
    // normalize.
    return {origin, normalize(origin - from)};
}

// The renderer's add and remove are idempotent, so a renderer made after this component
// was enabled (it adopts what exists) and a later disable agree.
void camera::on_enable() {
    if (auto* r = w().service<renderer>()) r->add(*this);
}

void camera::on_disable() {
    if (auto* r = w().service<renderer>()) r->remove(*this);
}

camera::~camera() {
    if (has_owner())
        if (auto* r = w().service<renderer>()) r->remove(*this);
}

}  // namespace engine
