// Immediate-mode controls called from a behaviour's interface hook.
#include "engine/ui/gui.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {
namespace {

// Calls its controls afresh in each pass and counts how often they return true, so the tests can
// tell a single click from a held control.
struct store_gui : engine::behaviour_of<store_gui> {
    static constexpr const char* type_name = "store_gui";
    int clicks = 0, held_frames = 0;
    void on_gui() {
        engine::gui::draw_texture({0, 0, 64, 64}, "crosshair");
        if (engine::gui::button({100, 100, 200, 80}, "BUY")) ++clicks;
        if (engine::gui::repeat_button({600, 100, 100, 100}, "FIRE")) ++held_frames;
        engine::gui::label({100, 300, 400, 40}, "金币 100");
    }
};

// The base fixture is built first, so the world and its services exist when this member creates
// its object.
struct gui_fixture : ui_fixture {
    store_gui& g = w.create("Store").add<store_gui>();
};

TEST_F(gui_fixture, a_button_is_true_in_the_pass_its_press_is_released_on_it) {
    frame();
    press({150, 120});
    EXPECT_EQ(g.clicks, 0);
    release({150, 120});
    EXPECT_EQ(g.clicks, 1);
    frame();
    EXPECT_EQ(g.clicks, 1);
    press({150, 120});
    drag({500, 500});
    release({500, 500});
    EXPECT_EQ(g.clicks, 1);  // slid off

    press({650, 150});
    frame();
    frame();
    release({650, 150});
    // The press, two plain frames and the release make four passes, and three of them count as
    // held.
    EXPECT_EQ(g.held_frames, 3);
}

TEST_F(gui_fixture, immediate_drawing_lies_on_top_of_the_canvas_and_keeps_its_touches) {
    // The canvas button covers x 100 to 500 and y 100 to 300, the immediate one just its upper
    // left part, so (150, 120) lies on both and (450, 250) on the canvas button alone.
    auto& under = button_at(canvas_obj, "Under", {100, 100, 400, 200});
    under.get<engine::button>()->bind(target.self(), "clicked");
    frame();
    tap({150, 120});
    EXPECT_EQ(g.clicks, 1);
    EXPECT_EQ(got.clicks, 0);

    const auto& cmds = ui.draw_list().commands;
    ASSERT_GE(cmds.size(), 4u);
    // Commands are listed from bottom to top: the canvas comes first, then the hook's calls in
    // their order, from the crosshair to the label.
    EXPECT_EQ(cmds[0].rect.x, 100);  // the canvas button first
    EXPECT_EQ(cmds[1].texture, engine::intern("crosshair"));
    EXPECT_EQ(cmds.back().text, "金币 100");

    tap({450, 250});  // on the canvas button only: the canvas takes it
    EXPECT_EQ(got.clicks, 1);
    EXPECT_EQ(g.clicks, 1);
}

}  // namespace
}  // namespace ui_test
