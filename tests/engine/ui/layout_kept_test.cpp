// A layout is kept while nothing it read has changed: what changes it, what does not, and hit
// tests and the draw list after frames that laid out nothing.
#include <functional>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {
namespace {

struct hud_scene : ui_fixture {
    engine::object& panel = element(canvas_obj, "panel", {0, 0, 1280, 720});
    engine::object& fire = button_at(panel, "fire_btn", {1100, 500, 150, 150});
    engine::object& zoom = w.create("zoom_slider", &panel);
    engine::slider& slider = zoom.add<engine::slider>();
    engine::object& knob = element(zoom, "knob", {0, 0, 20, 20});
    engine::object& caption = element(panel, "ammo", {20, 20, 200, 40});
    engine::text& label = caption.add<engine::text>("5/5");
    engine::object& hidden = element(panel, "pause_panel", {400, 200, 400, 300});

    hud_scene() {
        zoom.add<engine::rect_transform>().place({0, 1}, {20, -100}, {60, 400}, {0, 1});
        slider.handle_rect = knob.get<engine::rect_transform>();
        slider.direction = engine::slider_direction::bottom_to_top;
        hidden.set_active(false);
        frame();
    }
    // Layouts made by two frames after `change` (a removal takes effect at the first one's end).
    int layouts_after(const std::function<void()>& change) {
        std::uint64_t before = ui.layouts();
        change();
        frame();
        frame();
        return static_cast<int>(ui.layouts() - before);
    }
};

TEST_F(hud_scene, a_change_to_what_the_layout_reads_lays_out_again_once) {
    EXPECT_EQ(layouts_after([] {}), 0);
    struct change_case { const char* what; std::function<void()> change; };
    const change_case cases[] = {
        {"label moved", [&] { caption.get<engine::rect_transform>()->anchored_position.x += 5; }},
        {"label resized", [&] { caption.get<engine::rect_transform>()->size_delta.y = 50; }},
        {"panel shown", [&] { hidden.set_active(true); }},
        {"panel hidden", [&] { hidden.set_active(false); }},
        {"element added", [&] { element(panel, "medic_kit_btn", {20, 300, 80, 80}).add<engine::image>(); }},
        {"element removed", [&] { w.destroy(*w.find("medic_kit_btn")); }},
        {"image switched off", [&] { fire.get<engine::image>()->set_enabled(false); }},
        {"image switched on", [&] { fire.get<engine::image>()->set_enabled(true); }},
        {"slider moved", [&] { slider.set_value(0.5f); }},
        {"popup scaled", [&] { panel.set_local_scale({0.5f, 0.5f, 1}); }},
        {"screen turned", [&] { in.set_screen_size(2340, 1080); }},
        {"canvas reordered", [&] { canvas_obj.get<engine::canvas>()->sort_order = 3; }},
        {"second canvas", [&] { make_canvas("popup_canvas", 5); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layouts_after(c.change), 1) << c.what;
        EXPECT_EQ(layouts_after([] {}), 0) << "after " << c.what;
    }
    EXPECT_FLOAT_EQ(knob.get<engine::rect_transform>()->anchor_min.y, 0.5f);  // the slider's visuals came along
}

TEST_F(hud_scene, a_new_label_text_or_tint_is_drawn_without_a_new_layout) {
    EXPECT_EQ(layouts_after([&] {
        label.set("4/5");
        fire.get<engine::image>()->tint = {1, 0, 0, 1};
    }), 0);
    bool text_drawn = false, tint_drawn = false;
    for (const auto& c : ui.draw_list().commands) {
        text_drawn = text_drawn || c.text == "4/5";
        tint_drawn = tint_drawn || c.tint == engine::color{1, 0, 0, 1};
    }
    EXPECT_TRUE(text_drawn);
    EXPECT_TRUE(tint_drawn);
}

TEST_F(hud_scene, hit_tests_and_taps_work_from_a_kept_layout) {
    const engine::vec2 fire_in_window{1175, 575};  // taps: window pixels, from the top-left
    const engine::vec2 on_fire{1175, 720 - 575};   // hit tests: the touch convention
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(layouts_after([] {}), 0);
    EXPECT_EQ(ui.hit_test(on_fire), &fire);
    fire.get<engine::button>()->bind(target.self(), "clicked");
    tap(fire_in_window);
    EXPECT_EQ(got.clicks, 1);
    // Moved off the touch: the next layout knows.
    fire.get<engine::rect_transform>()->anchored_position.x -= 400;
    frame();
    EXPECT_EQ(ui.hit_test(on_fire), nullptr);
    tap(fire_in_window);
    EXPECT_EQ(got.clicks, 1);
}

// A tap that opens a panel: the panel is laid out, hit and drawn in the frame of the click.
TEST_F(hud_scene, a_click_that_shows_a_panel_lays_it_out_that_frame) {
    hidden.add<engine::image>();
    fire.get<engine::button>()->add_callback([&] { hidden.set_active(true); });
    tap({1175, 575});
    EXPECT_EQ(ui.hit_test({600, 720 - 350}), &hidden);
    EXPECT_NE(drawn_at({400, 200, 400, 300}), nullptr);
}

}  // namespace
}  // namespace ui_test
