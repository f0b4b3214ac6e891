/*
 * Scales the object each frame from the scale recorded in start(), so growth never compounds.
 */
#include "presentation/min_screen_size.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

namespace game {

float min_screen_size::growth(float model_size, float view_share, float distance, float fov_degrees, float most) {
    // At 100 m and 60 degrees the view is about 115.5 m high; 0.0045 of it is 0.52 m, so a 0.04 m
    // model grows about 13 times.
    float view_height = 2 * distance * std::tan(fov_degrees * 0.5f * engine::deg_to_rad);
    return std::clamp(view_share * view_height / model_size, 1.0f, most);
}

void min_screen_size::start() { rest_scale_ = owner().local_scale(); }

void min_screen_size::update() {
    const engine::camera* eye = engine::camera::main();
    if (!eye) return;
    float d = engine::distance(eye->owner().position(), owner().position());
    float k = growth(model_size, view_share, d, eye->field_of_view, most);
    // Growth 13 with length_growth 0.25 gives 4 times the length.
    float along = 1 + (k - 1) * length_growth;
    owner().set_local_scale({rest_scale_.x * k, rest_scale_.y * k, rest_scale_.z * along});
}

}  // namespace game
