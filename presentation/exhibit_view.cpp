/*
 * Counts shown exhibits and switches the camera only between none and one.
 */
#include "presentation/exhibit_view.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

namespace game {

namespace {
void draw(engine::object& o, bool on) {
    if (auto* cam = o.get<engine::camera>()) cam->set_enabled(on);
}
}  // namespace

void exhibit_view::shown() {
    if (shown_++ == 0) draw(owner(), true);
}

void exhibit_view::hidden() {
    // A surplus call at 0 is ignored, keeping the count from going negative.
    if (shown_ > 0 && --shown_ == 0) draw(owner(), false);
}

}  // namespace game
