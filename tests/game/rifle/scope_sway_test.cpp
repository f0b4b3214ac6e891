// What the scope does to the aim between shots: the figure-of-eight's size by zoom and damage,
// the held breath and its recovery, and the range readout against a wall at known distances.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/text.hpp"
#include "rifle/breath_gauge.hpp"
#include "rifle/scope_range.hpp"
#include "rifle/scope_sway.hpp"
#include "rifle_scene.hpp"

namespace rifle_test {
namespace {

namespace sway = game::scope_sway;

TEST(scope_sway, the_drift_grows_with_magnification_and_damage) {
    struct row {
        float fov, damage, expected;  // degrees of half-width
    };
    const row rows[] = {
        {60, 0, 0.05f},                      // the plain view: magnification 1
        {15, 0, 0.1f},                       // 4x
        {8, 0, 0.05f * std::sqrt(7.5f)},     // the opening zoom
        {8, 50, 0.075f * std::sqrt(7.5f)},   // half hurt: half as much again
        {8, 100, 0.1f * std::sqrt(7.5f)},    // near death: twice
        {8, 250, 0.1f * std::sqrt(7.5f)},    // past it: no more
        {8, -120, 0.05f * std::sqrt(7.5f)},  // armour is no hurt
        {90, 0, 0.05f},                      // wider than plain: never below the plain view's
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "fov " << r.fov << " damage " << r.damage);
        EXPECT_NEAR(sway::amplitude(r.fov, 60, r.damage), r.expected, 1e-5f);
    }
    // The drift traces the whole figure within its bounds and comes back to where it began.
    float a = sway::amplitude(8, 60, 0), widest = 0, highest = 0;
    for (int i = 0; i <= 500; ++i) {
        engine::vec2 d = sway::figure_eight(sway::loop_seconds * static_cast<float>(i) / 500, a);
        widest = std::max(widest, std::fabs(d.x));
        highest = std::max(highest, std::fabs(d.y));
    }
    EXPECT_NEAR(widest, a, a * 0.01f);
    EXPECT_NEAR(highest, a / 2, a * 0.01f);
    engine::vec2 again = sway::figure_eight(sway::loop_seconds, a);
    EXPECT_NEAR(again.x, 0, 1e-5f);
    EXPECT_NEAR(again.y, 0, 1e-5f);
}

TEST(scope_sway, a_held_breath_steadies_for_three_seconds_then_sways_more_while_it_recovers) {
    sway::breath b;
    EXPECT_FLOAT_EQ(b.factor(10), 1);
    ASSERT_TRUE(b.hold(10));
    struct row {
        float at;
        sway::breath_phase phase;
        float factor, gauge;
    };
    const row rows[] = {
        {10.0f, sway::breath_phase::held, 0.1f, 1.0f},
        {11.5f, sway::breath_phase::held, 0.1f, 0.5f},
        {13.0f, sway::breath_phase::recovering, 1.8f, 0.0f},
        {15.0f, sway::breath_phase::recovering, 1.4f, 0.5f},
        {17.0f, sway::breath_phase::steady, 1.0f, 1.0f},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "at " << r.at);
        EXPECT_EQ(b.phase(r.at), r.phase);
        EXPECT_NEAR(b.factor(r.at), r.factor, 1e-4f);
        EXPECT_NEAR(game::breath_gauge::fill(b, r.at), r.gauge, 1e-4f);
    }
    EXPECT_FALSE(b.hold(11)) << "held again while held";
    EXPECT_FALSE(b.hold(14)) << "held again before the breath came back";
    EXPECT_TRUE(b.hold(17));
}

TEST(scope_sway, the_kick_through_the_scope_is_the_plain_kick_scaled_to_its_field) {
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 8, 60), 10 * 8.0f / 60);
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 90, 60), 10);  // never more than the plain kick
    EXPECT_FLOAT_EQ(sway::zoomed_kick(10, 8, 0), 10);
    EXPECT_NEAR(sway::kick_left(sway::settle_time), sway::settled_share, 1e-6f);
    EXPECT_FLOAT_EQ(sway::kick_left(0), 1);
}

TEST(scope_range, reads_the_metres_to_a_wall_on_the_crosshair_and_dashes_for_nothing) {
    rifle_scene s;
    engine::object& readout_obj = s.w.create("scope_range");
    auto& readout = readout_obj.add<engine::text>();
    auto& range = s.w.create("zoom_panel").add<game::scope_range>();
    range.readout = &readout;
    s.frames(1);
    EXPECT_EQ(readout.get(), "---");
    struct row {
        float z;  // the wall's middle; its face is a metre nearer
        const char* shown;
    };
    const row rows[] = {{10, "9 m"}, {50.4f, "49 m"}, {50.6f, "50 m"}, {801, "800 m"}, {1600, "---"}};
    for (const row& r : rows) {
        engine::object& wall = s.add_box("wall", "", {0, 0, r.z});
        s.frames(1);
        EXPECT_EQ(readout.get(), r.shown) << "wall at " << r.z;
        s.w.destroy(wall);
        s.frames(1);
    }
    EXPECT_EQ(readout.get(), "---");
}

}  // namespace
}  // namespace rifle_test
