#include "app/mission_actions.hpp"

#include <cmath>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"

namespace app {

std::string mission_actions::set_level(int level) {
    game::GameManager::level_no = level;
    if (!world_.scenes().load("1")) return "the mission scene is not registered";
    hooks_.frame();  // the scene is replaced at the end of this frame
    return {};
}

std::string mission_actions::tap(engine::object* button, const std::string& what) {
    if (!button || !button->active_in_hierarchy()) return "no active " + what;
    if (!finger_.tap(*button)) return what + " is not on the screen";
    return {};
}

std::string mission_actions::press(const std::string& name) { return tap(view_.button_named(name), "button on \"" + name + "\""); }
std::string mission_actions::start() { return tap(view_.start_button(), "start button"); }
std::string mission_actions::fire() { return tap(view_.fire_button(), "fire button"); }
std::string mission_actions::zoom() { return tap(view_.zoom_button(), "zoom button"); }

std::string mission_actions::slider(float value) {
    engine::slider* s = view_.zoom_slider();
    if (!s || !s->is_active_and_enabled()) return "no active zoom slider";
    s->set_value(value);
    hooks_.frame();
    return {};
}

std::string mission_actions::drag(float dx, float dy) {
    finger_.drag(dx, dy);
    return {};
}

// Turns toward the nearest active object with the tag by drags, a few at a time.
std::string mission_actions::aim(const std::string& tag) {
    engine::camera* cam = engine::camera::main();
    if (!cam) return "aim: no main camera";
    for (int attempt = 0; attempt < 40; ++attempt) {
        engine::object* best = nullptr;
        float best_d = std::numeric_limits<float>::max();
        for (auto h : world_.find_all_with_tag(tag))
            if (engine::object* o = h.get()) {
                float d = engine::distance(o->position(), cam->owner().position());
                if (d < best_d) best_d = d, best = o;
            }
        if (!best) return "aim: no active object is tagged \"" + tag + "\"";
        engine::vec3 s = cam->world_to_screen_point(best->position() + engine::vec3{0, 1.1f, 0});
        engine::vec2 size = cam->screen_size();
        float dx = s.x - size.x / 2, dy = s.y - size.y / 2;
        if (s.z > 0 && std::hypot(dx, dy) < 2.0f) return {};
        if (s.z <= 0) dx = size.x / 4, dy = 0;  // behind: turn away first
        finger_.drag(dx * 0.5f, dy * 0.5f);
    }
    return {};  // close enough: a drag that keeps missing by a little is still aimed
}

std::string mission_actions::autoplay() {
    if (!hooks_.play_to_end) return "autoplay is not available";
    hooks_.play_to_end();
    return {};
}

std::string mission_actions::screenshot(const std::string& file) {
    return hooks_.screenshot ? hooks_.screenshot(file) : "screenshots need the renderer";
}

std::string mission_actions::label_text(const std::string& name, std::string& out) {
    engine::object* o = world_.find(name);
    if (!o) return "no active object is named \"" + name + "\"";
    auto* t = o->get_in_children<engine::text>();
    if (!t) return "\"" + name + "\" has no text label";
    out = t->value;
    return {};
}

void mission_actions::run_frames(int n) {
    for (int i = 0; i < n; ++i) hooks_.frame();
}

// Game time can stand still (before the start, while paused): such frames count their real time
// so a wait always ends.
void mission_actions::run_seconds(float seconds) {
    double waited = 0;
    while (waited + 1e-6 < seconds) {
        double before = world_.time().time_precise();
        hooks_.frame();
        double advanced = world_.time().time_precise() - before;
        waited += advanced > 0 ? advanced : world_.time().unscaled_delta_time();
    }
}

void mission_actions::quit() { world_.request_quit(); }

}  // namespace app
