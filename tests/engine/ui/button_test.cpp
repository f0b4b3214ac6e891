// Buttons through injected touches: bindings, release rules, hiding and stacking.
#include "engine/core/log.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {
namespace {

using engine::button;

// The button covers x 100 to 300 and y 100 to 180, counted from the top-left, so both the press
// and the slightly shifted release lie on it.
TEST_F(ui_fixture, a_click_sends_the_bound_operation_with_its_argument_on_release) {
    auto& level7 = button_at(canvas_obj, "Level7", {100, 100, 200, 80});
    auto& b = *level7.get<button>();
    // Two bindings and a callback share one button, and a single click must reach each of them
    // once, the 7 arriving as the argument of the first.
    b.bind(target.self(), "level_btn_pressed", 7);
    b.bind(target.self(), "clicked");
    int callbacks = 0;
    b.add_callback([&] { ++callbacks; });

    // The helper also runs a frame, so a button that fired on press would already have filled
    // levels by the next check.
    press({150, 120});
    EXPECT_TRUE(got.levels.empty());  // nothing until the finger lifts
    release({160, 130});
    EXPECT_EQ(got.levels, std::vector<int>{7});
    EXPECT_EQ(got.clicks, 1);
    EXPECT_EQ(callbacks, 1);
}

// The element under the press owns the touch. Sliding off to x 600 and lifting there gives no
// click, coming back before lifting gives one, and a touch begun elsewhere gives none even when it
// ends on the button.
TEST_F(ui_fixture, only_a_touch_pressed_and_released_on_the_button_clicks) {
    auto& b = *button_at(canvas_obj, "Pause", {100, 100, 200, 80}).get<button>();
    b.bind(target.self(), "clicked");
    struct gesture { const char* what; engine::vec2 down, via, up; int clicks; };
    const gesture cases[] = {
        {"slides off", {150, 120}, {600, 120}, {600, 120}, 0},
        {"slides off and back", {150, 120}, {600, 120}, {250, 150}, 1},
        {"begins elsewhere", {600, 400}, {200, 120}, {200, 120}, 0},
    };
    for (const auto& g : cases) {
        // One receiver serves all rows, so its count starts from zero for each gesture.
        got.clicks = 0;
        press(g.down);
        drag(g.via);
        release(g.up);
        // One more frame passes before the count is read, so a click delivered late or twice would
        // show up.
        frame();
        EXPECT_EQ(got.clicks, g.clicks) << g.what;
    }
}

TEST_F(ui_fixture, a_held_button_looks_pressed_until_the_finger_leaves_it) {
    // The same rectangle places the button and finds its image again, because drawn_at compares
    // the four numbers exactly.
    engine::screen_rect r{100, 100, 200, 80};
    auto& b = *button_at(canvas_obj, "Fire", r).get<button>();
    press({150, 120});
    ASSERT_NE(drawn_at(r), nullptr);
    EXPECT_EQ(drawn_at(r)->tint, b.pressed_color);
    // The finger is still down here, just outside, and the tint must already be back to normal
    // before the release.
    drag({700, 500});
    EXPECT_EQ(drawn_at(r)->tint, b.normal_color);
    release({700, 500});
    b.interactable = false;
    // The tint is read from the draw list, so a frame has to run before the changed flag can show.
    frame();
    EXPECT_EQ(drawn_at(r)->tint, b.disabled_color);
}

TEST_F(ui_fixture, hidden_panels_take_no_touches_and_the_topmost_element_wins) {
    // Each button reports its own number, so the list in levels records which element took each
    // tap, in order.
    auto& under = button_at(canvas_obj, "Under", {100, 100, 200, 80});
    under.get<button>()->bind(target.self(), "level_btn_pressed", 1);
    auto& panel = element(canvas_obj, "PausePanel", {0, 0, 1280, 720});
    auto& over = button_at(panel, "Over", {100, 100, 200, 80});
    over.get<button>()->bind(target.self(), "level_btn_pressed", 2);

    // With the panel inactive, its button Over is out of play too and the tap falls through to
    // Under, giving 1. Once active, the panel's later place among the children puts Over on top,
    // giving 2.
    panel.set_active(false);
    tap({150, 120});
    panel.set_active(true);
    tap({150, 120});
    EXPECT_EQ(got.levels, (std::vector<int>{1, 2}));

    // A later canvas with a higher sort order lies on top; so does a plain picture.
    auto& dialog_canvas = make_canvas("CustomCanvas", 5);
    // It covers x 120 to 180 and y 110 to 150, so the tap at (150, 120) lies on all three buttons
    // and the canvas order alone decides.
    auto& dialog = button_at(dialog_canvas, "Button_Yes", {120, 110, 60, 40});
    dialog.get<button>()->bind(target.self(), "level_btn_pressed", 3);
    // Order 10 against 5 lifts the first canvas above the dialog, so the tap gives 2; back at 0 it
    // lies below and the tap gives 3.
    canvas_obj.get<engine::canvas>()->sort_order = 10;
    tap({150, 120});
    canvas_obj.get<engine::canvas>()->sort_order = 0;
    tap({150, 120});
    // The picture has no button and a clear tint, yet it still takes the touch: the last tap adds
    // nothing to the list.
    element(dialog_canvas, "Blocker", {0, 0, 1280, 720}).add<engine::image>().tint = engine::color::clear();
    tap({150, 120});
    EXPECT_EQ(got.levels, (std::vector<int>{1, 2, 2, 3}));
}

TEST_F(ui_fixture, a_caption_passes_touches_to_its_button_and_a_locked_button_swallows_them) {
    auto& play = button_at(canvas_obj, "Play", {100, 100, 200, 80});
    play.get<button>()->bind(target.self(), "clicked");
    w.create("Caption", &play).add<engine::text>("PLAY").raycast_target = true;
    tap({150, 120});  // the label hit bubbles up to its button
    EXPECT_EQ(got.clicks, 1);

    // Its rectangle is relative to Play, so on screen it covers 100 to 150 both ways and the tap
    // at (110, 110) hits it. If a disabled button let the touch bubble up, Play would click and
    // the count would become 2.
    auto& locked = button_at(play, "Locked", {0, 0, 50, 50});
    locked.get<button>()->interactable = false;
    locked.get<button>()->bind(target.self(), "clicked");
    tap({110, 110});
    EXPECT_EQ(got.clicks, 1);
}

TEST_F(ui_fixture, a_binding_without_a_target_is_a_log_line) {
    auto& b = *button_at(canvas_obj, "Gone", {100, 100, 200, 80}).get<button>();
    b.bind(engine::handle{}, "clicked");
    // Cleared after bind, so the line found below must stem from the tap and not from making the
    // binding.
    engine::log_control::clear();
    tap({150, 120});
    EXPECT_TRUE(engine::log_control::contains("has no target"));
}

TEST_F(ui_fixture, a_button_copied_from_a_template_targets_its_own_copy) {
    auto& tmpl = w.create_template("LevelButton");
    tmpl.add<receiver>();
    // The same placement element() makes: anchored and pivoted at the top-left with y pointing up,
    // so -100 means 100 pixels down.
    tmpl.add<engine::rect_transform>().place({0, 1}, {100, -100}, {200, 80}, {0, 1});
    tmpl.add<engine::image>();
    tmpl.add<button>().bind(tmpl.self(), "level_btn_pressed", 9);
    // The binding names the template itself; instantiating must redirect it to the copy, otherwise
    // the 9 would land in the template's receiver.
    auto& copy = w.instantiate(tmpl, &canvas_obj);
    tap({150, 120});
    EXPECT_EQ(copy.get<receiver>()->levels, std::vector<int>{9});
    EXPECT_TRUE(tmpl.get<receiver>()->levels.empty());
}

}  // namespace
}  // namespace ui_test
