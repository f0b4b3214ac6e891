#include "app/mission_actions.hpp"

#include "app/autoplay.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "rifle/kill_cam_skip.hpp"

namespace app {

mission_actions::mission_actions(engine::world& w, hooks h)
    : world_(w), view_(w), hooks_(std::move(h)), finger_(w, [this] { frame(); }) {}

mission_actions::~mission_actions() = default;

std::string mission_actions::set_level(int level) {
    game::GameManager::level_no = level;
    release_aim();
    if (!world_.scenes().load("1")) return "the mission scene is not registered";
    frame();  // the scene is replaced at the end of this frame
    return {};
}

std::string mission_actions::tap(engine::object* button, const std::string& what) {
    if (!button || !button->active_in_hierarchy()) return "no active " + what;
    if (!finger_.tap(*button)) return what + " is not on the screen";
    return {};
}

std::string mission_actions::press(const std::string& name) { return tap(view_.button_named(name), "button on \"" + name + "\""); }
std::string mission_actions::start() { return tap(view_.start_button(), "start button"); }
// With an aim held, the press waits (up to five seconds) for the crosshair to be on the target.
std::string mission_actions::fire() {
    for (int frame_no = 0; aimer_ && frame_no < 300 && !out_of_frames(); ++frame_no) {
        engine::object* t = aim_target_.get();
        if (!t || aimer_->aim_at(*t)) break;
        hooks_.frame();
    }
    return tap(view_.fire_button(), "fire button");
}
std::string mission_actions::zoom() { return tap(view_.zoom_button(), "zoom button"); }

// The skip area is on the screen only while a kill-cam runs; without one the tap is nothing.
std::string mission_actions::skip_kill_cam() {
    engine::object* area = view_.button_named(game::kill_cam_skip::area_name);
    if (!area) {
        engine::log("killcam skip: no kill-cam is running");
        return {};
    }
    return tap(area, "kill-cam skip area");
}

std::string mission_actions::slider(float value) {
    engine::slider* s = view_.zoom_slider();
    if (!s || !s->is_active_and_enabled()) return "no active zoom slider";
    s->set_value(value);
    frame();
    return {};
}

std::string mission_actions::drag(float dx, float dy) {
    release_aim();
    finger_.drag(dx, dy);
    return {};
}

// Turns toward the nearest active object with the tag that the rifle's shot can reach (the
// nearest of all when none can) by finger drags until the shot would meet it (at most ten
// seconds of frames), and keeps the finger on it, as a player holds his aim, until the target
// is gone or another drag or aim takes over.
std::string mission_actions::aim(const std::string& tag) {
    release_aim();
    engine::camera* cam = engine::camera::main();
    if (!cam) return "aim: no main camera";
    aimer_ = std::make_unique<app::autoplay>(world_);
    engine::object* best = nullptr;
    float best_d = std::numeric_limits<float>::max();
    bool best_seen = false;
    for (auto h : world_.find_all_with_tag(tag))
        if (engine::object* o = h.get()) {
            float d = engine::distance(o->position(), cam->owner().position());
            engine::vec3 point;
            bool seen = aimer_->sees(*o, point);
            if ((seen && !best_seen) || (seen == best_seen && d < best_d)) best_d = d, best = o, best_seen = seen;
        }
    if (!best) {
        aimer_.reset();
        return "aim: no active object is tagged \"" + tag + "\"";
    }
    aim_target_ = best->self();
    for (int frame = 0; frame < 600 && aim_target_ && !out_of_frames(); ++frame) {
        if (aimer_->aim_at(*aim_target_.get())) return {};
        hooks_.frame();
    }
    release_aim();
    return "aim: could not bring \"" + tag + "\" under the crosshair";
}

// Past the frame limit nothing runs: every loop of frames below ends at once.
void mission_actions::frame() {
    if (out_of_frames()) return;
    if (aimer_) {
        if (engine::object* t = aim_target_.get(); t && t->active_in_hierarchy()) aimer_->aim_at(*t);
        else release_aim();
    }
    hooks_.frame();
}

void mission_actions::release_aim() {
    if (aimer_) aimer_->lift();
    aimer_.reset();
    aim_target_ = {};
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

std::string mission_actions::mission_mode(int& out) {
    game::InGameGUI* hud = view_.hud();
    if (!hud) return "no mission HUD: nothing is tagged \"ingamegui\"";
    out = hud->Mode;
    return {};
}

void mission_actions::run_frames(int n) {
    for (int i = 0; i < n && !out_of_frames(); ++i) frame();
}

// Game time can stand still (before the start, while paused): such frames count their real time
// so a wait always ends.
void mission_actions::run_seconds(float seconds) {
    double waited = 0;
    while (waited + 1e-6 < seconds && !out_of_frames()) {
        double before = world_.time().time_precise();
        frame();
        double advanced = world_.time().time_precise() - before;
        waited += advanced > 0 ? advanced : world_.time().unscaled_delta_time();
    }
}

void mission_actions::quit() { world_.request_quit(); }

bool mission_actions::out_of_frames() const { return hooks_.out_of_frames && hooks_.out_of_frames(); }

}  // namespace app
