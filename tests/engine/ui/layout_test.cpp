// Canvas scaling, anchoring, pop-up scale, what reaches the draw list and hit tests for game code.
#include <cstring>

#include "engine/core/log.hpp"

#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::screen_rect;

// Compares within a hundredth of a pixel, since scales such as 2.1333333 are rounded and exact
// equality would fail.
void expect_rect(const screen_rect& got, const screen_rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

// Offsets have y pointing up, while screen rectangles count down from the top-left. At 2340x1080
// the scale is 1080 / 720 = 1.5, so the top right button starts at 2340 - 110 * 1.5 = 2175 and 10
// * 1.5 = 15.
TEST_F(ui_fixture, corner_anchored_rects_stay_in_their_corners_at_any_screen_size) {
    auto& top_right = w.create("pause_btn", &canvas_obj).add<engine::rect_transform>();
    top_right.place({1, 1}, {-10, -10}, {100, 50}, {1, 1});
    auto& bottom_left = w.create("health", &canvas_obj).add<engine::rect_transform>();
    bottom_left.place({0, 0}, {20, 20}, {200, 40}, {0, 0});
    auto& centre = w.create("crosshair", &canvas_obj).add<engine::rect_transform>();
    centre.place({0.5f, 0.5f}, {0, 0}, {64, 64});

    struct size { int w, h; float scale; };  // the height is matched
    for (const size s : {size{1280, 720, 1}, size{2340, 1080, 1.5f}, size{2048, 1536, 2.1333333f}}) {
        in.set_screen_size(s.w, s.h);
        frame();
        std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
        float k = s.scale, W = static_cast<float>(s.w), H = static_cast<float>(s.h);
        // 110 is the 10 of margin plus the 100 of width, and the 60 below is 20 of margin plus 40
        // of height; margins scale with the elements.
        expect_rect(top_right.screen(), {W - 110 * k, 10 * k, 100 * k, 50 * k}, "top right " + at);
        expect_rect(bottom_left.screen(), {20 * k, H - 60 * k, 200 * k, 40 * k}, "bottom left " + at);
        expect_rect(centre.screen(), {W / 2 - 32 * k, H / 2 - 32 * k, 64 * k, 64 * k}, "centre " + at);
    }
    // The screen is still 2048x1536 from the last round, so matching the width changes the scale
    // from 2.1333 to 2048 / 1280 = 1.6 and the button's width from about 213 to 160.
    canvas_obj.get<engine::canvas>()->match_width_or_height = 0;  // match the width instead
    frame();
    EXPECT_NEAR(top_right.screen().w, 100 * 2048.0f / 1280, 0.01f);
}

TEST_F(ui_fixture, a_stretched_panel_and_a_scaled_popup) {
    auto& panel = w.create("level_success_panel", &canvas_obj);
    // The insets leave 1280 - 2 * 40 = 1200 by 720 - 2 * 20 = 680.
    panel.add<engine::rect_transform>().stretch(40, 20, 40, 20);
    auto& child = w.create("ok", &panel).add<engine::rect_transform>();
    child.place({0.5f, 0.5f}, {0, 0}, {200, 100});
    frame();
    expect_rect(panel.get<engine::rect_transform>()->screen(), {40, 20, 1200, 680}, "panel");
    // The centre (640, 360) stays put: half of 1200x680 is 600x340, which starts at (340, 190).
    // The child takes over the scale, so its 200x100 becomes 100x50 around the same centre.
    panel.set_local_scale({0.5f, 0.5f, 1});  // popping up: shrinks about its centre
    frame();
    expect_rect(panel.get<engine::rect_transform>()->screen(), {340, 190, 600, 340}, "scaled panel");
    expect_rect(child.screen(), {590, 335, 100, 50}, "scaled child");
}

TEST_F(ui_fixture, images_and_text_reach_the_draw_list_as_set) {
    auto& bar = element(canvas_obj, "loading_bar", {100, 600, 400, 30});
    auto& img = bar.add<engine::image>();
    img.set_texture("bar_fill");
    img.fill = engine::fill_method::horizontal;
    img.set_fill_amount(0.98f);
    auto& label = element(canvas_obj, "Text_Dialog", {100, 100, 600, 60}).add<engine::text>("观看广告获取奖励");
    label.font_size = 30;
    label.align = engine::text_align::center;
    // The object stays active and just its image is switched off; it must add no command, which is
    // why two are expected below.
    element(canvas_obj, "hidden", {0, 0, 10, 10}).add<engine::image>().set_enabled(false);
    // The height 1080 gives a scale of 1.5, so the label's font of 30 must reach the draw list as
    // 45.
    in.set_screen_size(1920, 1080);
    frame();

    const auto& cmds = ui.draw_list().commands;
    // Stops the test on a wrong count, because the checks below index both commands.
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].texture, engine::intern("bar_fill"));
    EXPECT_EQ(cmds[0].fill, engine::fill_method::horizontal);
    EXPECT_FLOAT_EQ(cmds[0].fill_amount, 0.98f);
    EXPECT_EQ(cmds[1].type, engine::draw_command::kind::text);
    EXPECT_EQ(cmds[1].text, "观看广告获取奖励");
    // Compares the first two characters with their UTF-8 bytes. The check above has the same
    // literal on both sides, so a wrong source encoding would change both alike and go unnoticed.
    EXPECT_EQ(std::memcmp(cmds[1].text.data(), "\xe8\xa7\x82\xe7\x9c\x8b", 6), 0);
    EXPECT_FLOAT_EQ(cmds[1].font_size, 45.0f);
    EXPECT_EQ(cmds[1].align, engine::text_align::center);

    // Switching off the canvas object must empty the list at the next frame, its children
    // included.
    canvas_obj.set_active(false);
    frame();
    EXPECT_TRUE(ui.draw_list().commands.empty());
}

// A fitted label keeps to its share of its rectangle at any screen size: a caption too wide for
// it is drawn smaller, one that fits keeps its font. (The estimate measures a wide character
// at one font size.)
TEST_F(ui_fixture, a_fitted_label_shrinks_only_when_too_wide_for_its_share) {
    // The label is 100 wide, so a share of 0.8 leaves 80. Two characters at 30 need 60 and keep
    // their font; four need 120 and shrink to 30 * 80 / 120 = 20. A share of 0 turns fitting off.
    // At 1920x1080 the same shrunken label is scaled by 1.5, from 20 to 30.
    struct row { const char* text; float share; int screen_w, screen_h; float font_px; };
    for (const row& r : {row{"完成", 0.8f, 1280, 720, 30}, row{"完成完成", 0.8f, 1280, 720, 20},
                         row{"完成完成", 0.0f, 1280, 720, 30}, row{"完成完成", 0.8f, 1920, 1080, 30}}) {
        SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(r.screen_w));
        engine::object& o = element(canvas_obj, "caption", {100, 100, 100, 60});
        auto& label = o.add<engine::text>(r.text);
        label.font_size = 30;
        label.fit_share = r.share;
        in.set_screen_size(r.screen_w, r.screen_h);
        frame();
        const auto& cmds = ui.draw_list().commands;
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_FLOAT_EQ(cmds[0].font_size, r.font_px);
        // Removes this row's label and lets a frame pass, so the next row again finds exactly one
        // command.
        w.destroy(o);
        frame();
    }
}

TEST_F(ui_fixture, game_code_can_ask_whether_a_touch_lies_on_an_element) {
    in.set_screen_size(2340, 1080);
    auto& fire = element(canvas_obj, "fire_btn", {1100, 500, 150, 150});
    fire.add<engine::image>();
    auto& slider_area = element(canvas_obj, "slider_tex", {20, 100, 60, 400});
    // Reference (1175, 575) from the top-left is the fire button's middle; at 1.5x, in the touch
    // convention (origin at the bottom-left), that is (1762.5, 1080 - 862.5).
    engine::vec2 on_fire{1175 * 1.5f, 1080 - 575 * 1.5f};
    // contains() works out the rectangle on demand and answers before any frame has run, unlike
    // hit_test below, which needs a laid-out frame.
    EXPECT_TRUE(ui.contains(fire, on_fire));
    EXPECT_FALSE(ui.contains(slider_area, on_fire));
    EXPECT_EQ(ui.hit_test(on_fire), nullptr);  // not laid out yet: no frame has run
    frame();
    EXPECT_EQ(ui.hit_test(on_fire), &fire);
    // No frame follows, so both queries must heed the active flag at once and not rely on the last
    // layout.
    fire.set_active(false);
    EXPECT_FALSE(ui.contains(fire, on_fire));
    EXPECT_EQ(ui.hit_test(on_fire), nullptr);
    EXPECT_FALSE(ui.contains(target, on_fire));  // not on a canvas
}

TEST(text_measure, estimates_until_a_renderer_installs_its_measurer) {
    // Each wide character counts as one font size, so two of them at 20 give 40.
    EXPECT_FLOAT_EQ(engine::measure_text("完成", 20), 40.0f);
    EXPECT_LT(engine::measure_text("99%", 20), engine::measure_text("完成完成", 20));
    EXPECT_GT(engine::measure_text("\xff\xfe", 20), 0.0f);  // broken bytes still measure
    // The installed function counts bytes times size, a result the estimate is not meant to give,
    // so 2 * 10 = 20 shows that it is in use.
    engine::set_text_measurer([](const std::string& s, float size) { return static_cast<float>(s.size()) * size; });
    EXPECT_FLOAT_EQ(engine::measure_text("ab", 10), 20.0f);
    // The measurer is shared by the whole program and outlives this test; left in place, it would
    // change the text widths in tests that run later.
    engine::set_text_measurer(nullptr);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// The order is the point here: the canvas is added while the world has no interface service, which
// must be logged and not be fatal, and the service added afterwards must still lay out and draw
// that canvas.
TEST(ui_service, a_canvas_made_before_the_service_is_a_log_line_and_is_then_taken_in) {
    engine::world w{1};
    engine::log_control::clear();
    auto& c = w.create("Canvas");
    c.add<engine::canvas>();
    EXPECT_TRUE(engine::log_control::contains("no interface service"));
    auto& ui = w.add_service<engine::ui_system>(w);  // no input service: the reference screen size
    auto& r = w.create("panel", &c).add<engine::rect_transform>();
    // Without insets the panel fills the canvas, so its width must equal the reference width of
    // 1280.
    r.stretch();
    w.create("bg", &r.owner()).add<engine::image>();
    w.step(1.0f / 60);
    EXPECT_EQ(ui.draw_list().commands.size(), 1u);
    EXPECT_FLOAT_EQ(r.screen().w, 1280.0f);
}

}  // namespace
}  // namespace ui_test
