/*
 * Steps worlds by hand with chosen frame times and counts the work that results: fixed updates,
 * delayed calls and coroutine waits. No real time is involved, so results follow from the step
 * lengths and the time scale alone. One behaviour carries the counters, and the tests read them
 * after stepping. The last tests cover the random generator and the conversion from float to int.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.hpp"

using namespace engine::literals;

namespace {

class timed : public engine::behaviour_of<timed> {
public:
    static constexpr const char* type_name = "timed";
    int steps = 0, calls = 0, seconds_ticks = 0, frame_ticks = 0;
    bool finished = false;

    void fixed_update() override { ++steps; }
    void ping() { ++calls; }
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&timed::ping>("ping")};
        return t;
    }
    // Loops without end, so it stops only when something outside ends it. The count goes up after
    // the wait, which means that starting the routine does not count as a tick.
    engine::routine every_half_second() {
        for (;;) {
            co_await engine::wait_seconds{0.5f};
            ++seconds_ticks;
        }
    }
    engine::routine every_frame() {
        for (;;) {
            co_await engine::next_frame{};
            ++frame_ticks;
        }
    }
    engine::routine three_frames_then_done() {
        co_await engine::wait_frames{3};
        finished = true;
    }
};

// The length of steps_per_frame also sets how many frames are run.
struct step_case { float scale; float frame; std::vector<int> steps_per_frame; };

class fixed_steps : public ::testing::TestWithParam<step_case> {};

TEST_P(fixed_steps, follow_game_time) {
    engine::world w;
    auto& t = w.create("t").add<timed>();
    w.time().set_time_scale(GetParam().scale);
    std::vector<int> seen;
    int before = t.steps;
    for (std::size_t i = 0; i < GetParam().steps_per_frame.size(); ++i) {
        w.step(GetParam().frame);
        // The difference to the previous frame is kept, not the total, so a step taken one frame
        // early or late is visible.
        seen.push_back(t.steps - before);
        before = t.steps;
    }
    EXPECT_EQ(seen, GetParam().steps_per_frame);
}

// The counts fit a fixed step of 0.02 s of game time with the remainder carried over. Frames of
// 0.05 s give 2 steps and leave 0.01, then 0.06 gives 3. At scale 0.5 a frame of 0.02 s adds 0.01,
// so every second frame has a step.
INSTANTIATE_TEST_SUITE_P(scales, fixed_steps,
                         ::testing::Values(step_case{1.0f, 1.0f / 60, {0, 1, 1, 1, 1, 1}},
                                           step_case{0.0f, 1.0f / 60, {0, 0, 0}},
                                           step_case{1.0f, 0.05f, {2, 3, 2, 3}},
                                           step_case{0.5f, 0.02f, {0, 1, 0, 1}}));

TEST(time, frame_time_is_scaled_and_capped) {
    engine::world w;
    w.time().set_time_scale(0.5f);
    w.step(0.1f);
    EXPECT_FLOAT_EQ(w.time().delta_time(), 0.05f);
    EXPECT_FLOAT_EQ(w.time().unscaled_delta_time(), 0.1f);
    // The cap acts on the unscaled time too, so a long stall cannot pass through as one huge
    // frame.
    w.step(5.0f);
    EXPECT_FLOAT_EQ(w.time().unscaled_delta_time(), engine::clock::max_frame_time);
    EXPECT_EQ(w.time().frame_count(), 2u);
}

TEST(time, delayed_calls_and_second_waits_stop_at_scale_zero_frame_waits_do_not) {
    engine::world w;
    auto& t = w.create("t").add<timed>();
    t.invoke("ping"_n, 0.4f);
    t.start_routine(t.every_half_second());
    t.start_routine(t.every_frame());
    w.time().set_time_scale(0);
    // A hundred frames at scale zero: the call due after 0.4 s and the half-second waits make no
    // progress, while the frame wait ends once per frame.
    for (int i = 0; i < 100; ++i) w.step(0.02f);
    EXPECT_EQ(t.calls, 0);
    EXPECT_EQ(t.seconds_ticks, 0);
    EXPECT_EQ(t.frame_ticks, 100);
    w.time().set_time_scale(1);
    // The 0.4 s call fires once and the half-second wait ends at 0.5 and 1.0, hence 1 and 2.
    for (int i = 0; i < 50; ++i) w.step(0.02f);  // one second of game time
    EXPECT_EQ(t.calls, 1);
    EXPECT_EQ(t.seconds_ticks, 2);
}

TEST(time, routines_end_with_deactivation_or_removal_not_with_disable) {
    engine::world w;
    auto& o = w.create("t");
    auto& t = o.add<timed>();
    t.start_routine(t.every_frame());
    // Disabling the behaviour leaves its routines running, so the next two steps still count.
    t.set_enabled(false);
    w.step(0.02f);
    w.step(0.02f);
    EXPECT_EQ(t.frame_ticks, 2);
    // Deactivating the object ends its routines for good. Activating it again does not bring them
    // back, and the count stays at 2.
    o.set_active(false);
    w.step(0.02f);
    o.set_active(true);
    w.step(0.02f);
    EXPECT_EQ(t.frame_ticks, 2);

    t.start_routine(t.three_frames_then_done());
    for (int i = 0; i < 3; ++i) w.step(0.02f);
    EXPECT_TRUE(t.finished);
    t.start_routine(t.every_frame());
    // From here on t and o refer to a destroyed object, so the test only steps the world and reads
    // neither.
    w.destroy(o);
    w.step(0.02f);
    w.step(0.02f);  // the routine died with its object: nothing touches freed memory
}

TEST(time, repeating_calls_and_cancel) {
    engine::world w;
    auto& t = w.create("t").add<timed>();
    // The first number is the delay to the first call and the second the interval after it. The
    // next call would come at 0.7, past the 0.6 s that are run.
    t.invoke_repeating("ping"_n, 0.1f, 0.2f);
    for (int i = 0; i < 30; ++i) w.step(0.02f);  // 0.6 s: at 0.1, 0.3, 0.5
    EXPECT_EQ(t.calls, 3);
    EXPECT_TRUE(t.is_invoking("ping"_n));
    t.cancel_invoke("ping"_n);
    for (int i = 0; i < 30; ++i) w.step(0.02f);
    EXPECT_EQ(t.calls, 3);
}

// Integer ranges leave out the upper bound, while float ranges allow both. With 20000 draws all
// four integers turn up and the highest float comes close to 1.
TEST(random, ranges_follow_the_draw_conventions_and_repeat_by_seed) {
    engine::random a(7), b(7), c(8);
    std::set<int> ints;
    bool hit_low = false;
    float highest = -1;
    for (int i = 0; i < 20000; ++i) {
        int v = a.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);  // upper bound excluded
        ints.insert(v);
        float f = a.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float g = a.range(2.0f, 2.0f);
        hit_low |= g == 2.0f;
        highest = std::max(highest, f);
    }
    EXPECT_EQ(ints.size(), 4u);
    EXPECT_TRUE(hit_low);
    EXPECT_GT(highest, 0.999f);
    // An empty integer range gives its lower bound and does not fail.
    EXPECT_EQ(a.range(5, 5), 5);
    std::vector<std::uint32_t> sa, sb, sc;
    for (int i = 0; i < 8; ++i) { sa.push_back(b.next_u32()); sc.push_back(c.next_u32()); }
    // The generator a has already been drawn from, so repeatability is checked between two fresh
    // generators with seed 7.
    engine::random b2(7);
    for (int i = 0; i < 8; ++i) sb.push_back(b2.next_u32());
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

// A plain cast of 1e20f or of a NaN to int is undefined in C++. The function has set results for
// both: the largest int and 0.
TEST(random, float_to_int_truncates_toward_zero) {
    EXPECT_EQ(engine::to_int(2.9f), 2);
    EXPECT_EQ(engine::to_int(-2.9f), -2);
    EXPECT_EQ(engine::to_int(1e20f), 2147483647);
    EXPECT_EQ(engine::to_int(std::nanf("")), 0);
}

}  // namespace
