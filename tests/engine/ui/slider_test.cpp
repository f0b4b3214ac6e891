// Sliders dragged by touch: the value follows the finger and each change is announced.
#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::slider;

// The slider spans x 100 to 500 and y 300 to 340. The member order matters, because s is added to
// the object that zoom refers to.
struct slider_fixture : ui_fixture {
    engine::object& zoom = element(canvas_obj, "zoom_slider", {100, 300, 400, 40});
    slider& s = zoom.add<slider>();
    slider_fixture() { zoom.add<engine::image>(); }
};

// The value is the finger's share of the 400 pixels: x 200 gives 100 / 400 = 0.25, x 400 gives
// 0.75, and x 900 lies past the end and is held at 1.
TEST_F(slider_fixture, the_value_follows_the_finger_that_pressed_it) {
    s.bind(target.self(), "on_slider_change");
    press({200, 320});
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    drag({400, 600});  // off the slider vertically: still its finger
    EXPECT_FLOAT_EQ(s.value(), 0.75f);
    drag({900, 320});
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    drag({900, 330});  // no change, no message
    release({900, 330});
    drag({100, 320});  // lifted: a later move is no drag
    EXPECT_EQ(got.values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

// In the first row (213 - 100) / 400 * 10 = 2.825 rounds to 3; in the third, half of the span from
// 15 to 40 gives 27.5. Upwards, y 310 lies 10 of 40 pixels below the top edge, hence 0.75.
TEST_F(slider_fixture, range_direction_and_whole_numbers_shape_the_value) {
    struct row { engine::slider_direction dir; float lo, hi; bool whole; float x, y, expected; };
    const row rows[] = {
        {engine::slider_direction::left_to_right, 0, 10, true, 213, 320, 3},
        {engine::slider_direction::right_to_left, 0, 1, false, 200, 320, 0.75f},
        {engine::slider_direction::left_to_right, 15, 40, false, 300, 320, 27.5f},
        {engine::slider_direction::bottom_to_top, 0, 1, false, 300, 310, 0.75f},
    };
    for (const auto& r : rows) {
        s.direction = r.dir;
        s.min_value = r.lo;
        s.max_value = r.hi;
        s.whole_numbers = r.whole;
        press({r.x, r.y});
        EXPECT_FLOAT_EQ(s.value(), r.expected);
        // Lifting the finger and running a frame ends this drag, so the next row begins with a new
        // press on the reshaped slider.
        release({r.x, r.y});
        frame();
    }
}

TEST_F(slider_fixture, set_value_clamps_and_notifies_only_on_a_change) {
    s.bind(target.self(), "level_btn_pressed", 4);  // a scene-set argument wins over the value
    std::vector<float> seen;
    s.add_callback([&](float v) { seen.push_back(v); });
    // The first call announces 0.5, the repeat is silent, 7 is clamped to 1 and announced, and the
    // last call changes the value without a message. That makes two announcements, each sending
    // the bound 4.
    s.set_value(0.5f);
    s.set_value(0.5f);
    s.set_value(7.0f);
    s.set_value_without_notify(0.2f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(got.levels, (std::vector<int>{4, 4}));
    EXPECT_FLOAT_EQ(s.value(), 0.2f);
}

TEST_F(slider_fixture, fill_and_handle_follow_the_value) {
    auto& fill = element(zoom, "Fill", {0, 0, 0, 0});
    auto& knob = element(zoom, "Handle", {0, 0, 20, 40});
    fill.get<engine::rect_transform>()->stretch();
    s.fill_rect = fill.get<engine::rect_transform>();
    s.handle_rect = knob.get<engine::rect_transform>();
    // With the pivot in its middle the handle is centred on the value's position: 100 + 0.25 * 400
    // = 200, while the fill takes 100 of the 400 pixels.
    knob.get<engine::rect_transform>()->pivot = {0.5f, 0.5f};
    s.set_value(0.25f);
    frame();
    EXPECT_FLOAT_EQ(fill.get<engine::rect_transform>()->screen().w, 100.0f);
    engine::screen_rect k = knob.get<engine::rect_transform>()->screen();
    EXPECT_FLOAT_EQ(k.x + k.w / 2, 200.0f);
}

}  // namespace
}  // namespace ui_test
