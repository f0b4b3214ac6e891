#pragma once
// A headless world with input and interface services, a canvas at the reference size
// (1280x720, so canvas units are screen pixels) and helpers that place elements and tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace ui_test {

// Receives what buttons and sliders send.
struct receiver : engine::behaviour_of<receiver> {
    static constexpr const char* type_name = "receiver";
    std::vector<int> levels;
    std::vector<float> values;
    int clicks = 0;
    void level_btn_pressed(int level) { levels.push_back(level); }
    void on_slider_change(float v) { values.push_back(v); }
    void clicked() { ++clicks; }
    static const engine::message_table& message_table_of();
};

struct ui_fixture : ::testing::Test {
    engine::world w{1};
    engine::input& in = w.add_service<engine::input>(w);
    engine::ui_system& ui = w.add_service<engine::ui_system>(w);
    engine::object& canvas_obj = make_canvas("Canvas", 0);
    engine::object& target = w.create("Target");
    receiver& got = target.add<receiver>();

    engine::object& make_canvas(const std::string& name, int sort_order);
    // An element with its top-left corner at (x, y) reference pixels from the canvas's top-left.
    engine::object& element(engine::object& parent, const std::string& name, engine::screen_rect r);
    engine::object& button_at(engine::object& parent, const std::string& name, engine::screen_rect r);

    void frame() { w.step(1.0f / 60); }
    void press(engine::vec2 p, int finger = 0) { in.inject_touch_down(finger, p); frame(); }
    void drag(engine::vec2 p, int finger = 0) { in.inject_touch_move(finger, p); frame(); }
    void release(engine::vec2 p, int finger = 0) { in.inject_touch_up(finger, p); frame(); }
    void tap(engine::vec2 p) { press(p); release(p); }
    // The draw command drawn for the element's image, or nullptr.
    const engine::draw_command* drawn_at(const engine::screen_rect& r) const;
};

}  // namespace ui_test
