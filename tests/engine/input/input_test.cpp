// Touch phases, key edges, the mouse as a finger and the screen convention, frame by frame.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace {

constexpr float dt = 1.0f / 60;

// Events are injected between frames and reach the getters once frame() has stepped the world, so
// each test alternates injecting, stepping and checking.
struct input_fixture : ::testing::Test {
    engine::world w{1};
    // The world has to be declared first: members are initialised in order of declaration, and
    // this one calls into w.
    engine::input& in = w.add_service<engine::input>(w);

    void frame() { w.step(dt); }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a wrong
    // count the call still goes on to get_touch(0).
    const engine::touch& only_touch() {
        EXPECT_EQ(in.touch_count(), 1);
        return in.get_touch(0);
    }
};

TEST_F(input_fixture, a_held_finger_goes_through_every_phase_once) {
    in.inject_touch_down(3, {100, 200});
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::began);
    EXPECT_EQ(only_touch().finger_id, 3);
    EXPECT_EQ(only_touch().delta_position, (engine::vec2{0, 0}));

    frame();  // held, not moved
    EXPECT_EQ(only_touch().phase, engine::touch_phase::stationary);

    in.inject_touch_move(3, {110, 190});
    // From (100, 200) to (130, 170) x grows by 30. Window y falls by 30, which is plus 30 when y
    // points up.
    in.inject_touch_move(3, {130, 170});  // moves within a frame add up
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::moved);
    EXPECT_EQ(only_touch().delta_position, (engine::vec2{30, 30}));  // y up: the finger went up

    in.inject_touch_up(3, {130, 170});
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::ended);

    // The ended phase lasts one frame, and the touch is gone in the next.
    frame();
    EXPECT_EQ(in.touch_count(), 0);
}

// Only y is flipped, by the screen height: 1080 - 80 = 1000. The function to_window turns it back
// into 80.
TEST_F(input_fixture, positions_have_the_origin_at_the_bottom_left) {
    in.set_screen_size(1920, 1080);
    in.inject_touch_down(0, {100, 80});  // window pixels, top-left origin
    frame();
    EXPECT_EQ(only_touch().position, (engine::vec2{100, 1000}));
    EXPECT_EQ(in.to_window(only_touch().position), (engine::vec2{100, 80}));
}

// Three events in one gap are spread over three frames: began, then ended at x 12, then the second
// tap began at x 50. Applying them all at once would lose the first tap.
TEST_F(input_fixture, a_tap_between_two_frames_still_has_a_began_and_an_ended_frame) {
    in.inject_touch_down(1, {10, 10});
    in.inject_touch_up(1, {12, 10});
    in.inject_touch_down(1, {50, 50});  // a second tap of the same finger, same gap
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::began);
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::ended);
    EXPECT_EQ(only_touch().position.x, 12);
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::began);
    EXPECT_EQ(only_touch().position.x, 50);
}

// A canceled touch is still listed for one frame with its own phase. After that finger 2 moves to
// index 0, so an index does not identify a finger across frames; the finger id does.
TEST_F(input_fixture, fingers_are_independent_and_a_cancel_is_not_an_end) {
    in.inject_touch_down(1, {10, 10});
    in.inject_touch_down(2, {300, 10});
    frame();
    ASSERT_EQ(in.touch_count(), 2);
    in.inject_touch_cancel(1);
    in.inject_touch_move(2, {310, 10});
    frame();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.find_touch(1)->phase, engine::touch_phase::canceled);
    EXPECT_EQ(in.find_touch(2)->phase, engine::touch_phase::moved);
    frame();
    EXPECT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.get_touch(0).finger_id, 2);
}

// Each round takes three frames, one twentieth of a second, and the last of them lets the ended
// touch disappear before the next tap.
TEST_F(input_fixture, quick_taps_in_one_place_count_up) {
    for (int expected : {1, 2, 3}) {
        in.inject_touch_down(0, {200, 200});
        frame();
        EXPECT_EQ(only_touch().tap_count, expected);
        in.inject_touch_up(0, {200, 200});
        frame();
        frame();
    }
    in.inject_touch_down(0, {600, 200});  // elsewhere: a fresh first tap
    frame();
    EXPECT_EQ(only_touch().tap_count, 1);
}

// A press and release in the same gap are reported in successive frames, the down first and the up
// one frame later, so code that polls once per frame misses neither.
TEST_F(input_fixture, keys_report_down_held_and_up_frames) {
    in.inject_key(engine::key::space, true);
    in.inject_key(engine::key::space, false);  // pressed and released between two frames
    frame();
    EXPECT_TRUE(in.get_key_down(engine::key::space));
    EXPECT_TRUE(in.get_key(engine::key::space));
    EXPECT_FALSE(in.get_key_up(engine::key::space));
    frame();
    EXPECT_FALSE(in.get_key_down(engine::key::space));
    EXPECT_FALSE(in.get_key(engine::key::space));
    EXPECT_TRUE(in.get_key_up(engine::key::space));
    frame();
    EXPECT_FALSE(in.get_key_up(engine::key::space));

    // The capital letter maps to the same key as key::g, so the second event meets a key that is
    // already down.
    in.inject_key(engine::key_for_char('G'), true);
    in.inject_key(engine::key::g, true);  // auto-repeat is not a second press
    frame();
    EXPECT_TRUE(in.get_key_down(engine::key::g));
    frame();
    EXPECT_FALSE(in.get_key_down(engine::key::g));
    EXPECT_TRUE(in.get_key(engine::key::g));
}

TEST_F(input_fixture, the_left_mouse_button_is_one_finger) {
    in.inject_mouse_motion({5, 5});  // no button: nothing
    frame();
    EXPECT_EQ(in.touch_count(), 0);
    in.inject_mouse_button(true, {100, 100});
    in.inject_mouse_motion({140, 100});
    frame();
    EXPECT_EQ(only_touch().finger_id, engine::input::mouse_finger_id);
    EXPECT_EQ(only_touch().phase, engine::touch_phase::began);
    // The drag to x 140 was taken in with the began frame, so this frame's delta is 150 - 140 = 10
    // and not 50.
    in.inject_mouse_motion({150, 100});
    frame();
    EXPECT_EQ(only_touch().delta_position, (engine::vec2{10, 0}));
    in.inject_mouse_button(false, {150, 100});
    frame();
    EXPECT_EQ(only_touch().phase, engine::touch_phase::ended);
}

// Wheel amounts within one frame add up, 1.5 + 0.5 = 2, and start from zero in the next.
TEST_F(input_fixture, wheel_and_bad_requests) {
    in.inject_wheel(1.5f);
    in.inject_wheel(0.5f);
    frame();
    EXPECT_FLOAT_EQ(in.wheel_delta(), 2.0f);
    frame();
    EXPECT_FLOAT_EQ(in.wheel_delta(), 0.0f);

    engine::log_control::clear();
    // With no touches present, asking for index 0 gives a touch that is not down, plus a log line.
    EXPECT_FALSE(in.get_touch(0).is_down());
    EXPECT_TRUE(engine::log_control::contains("touch 0"));
    // A width of zero is not accepted, and the default width is reported instead.
    in.set_screen_size(0, 720);
    EXPECT_EQ(in.screen_width(), engine::input::default_screen_width);
}

}  // namespace
