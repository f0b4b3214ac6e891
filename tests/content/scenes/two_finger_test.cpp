// Two fingers on a phone in the real mission scene: the first drags the view while the second
// presses the fire button. Touches arrive through the engine's touch input in window pixels,
// one event at a time with the fingers' own ids, as SDL's touch events bring them on a phone.

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "rifle/Gun.hpp"
#include "rifle/GunHanddle.hpp"
#include "rifle/MouseLook.hpp"

namespace {

constexpr int drag_finger = 0, fire_finger = 1;

class two_fingers : public scene_world {
protected:
    void SetUp() override {
        scene_world::SetUp();
        load("1", 2);
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        for (int i = 0; i < 600 && !look().is_flag_ignore_limit; ++i) frames(1);
        ASSERT_TRUE(look().is_flag_ignore_limit) << "the opening swing should be over";
        frames(60);  // past the fire permit
        auto rect = w->service<engine::ui_system>()->screen_rect_of(*w->find("ingame_penel/fire_btn"));
        ASSERT_TRUE(rect);
        fire_at = {rect->x + rect->w / 2, rect->y + rect->h / 2};
        in().inject_touch_down(drag_finger, view_at);
        frames(1);
    }

    engine::input& in() const { return *w->service<engine::input>(); }
    game::MouseLook& look() const { return *w->find_with_tag("Player")->get_in_children<game::MouseLook>(); }
    int rounds() const {
        auto* holder = w->find_with_tag("Player")->get_in_children<game::GunHanddle>();
        return holder->CurrentGun.get()->AmmoIn;
    }
    // One frame with the drag finger moved `dx` pixels to the right (0: held still).
    void drag_frame(float dx) {
        if (dx != 0) {
            view_at.x += dx;
            in().inject_touch_move(drag_finger, view_at);
        }
        frames(1);
    }

    engine::vec2 view_at{640, 250};  // window pixels, clear of the controls
    engine::vec2 fire_at{};
};

TEST_F(two_fingers, the_fire_button_shoots_while_the_other_finger_keeps_turning_the_view) {
    for (int i = 0; i < 10; ++i) drag_frame(6);
    const int before = rounds();
    float turn = look().rotationX;

    // The second finger lands on the fire button and lifts two frames later; the first never stops.
    in().inject_touch_down(fire_finger, fire_at);
    for (int i = 0; i < 3; ++i) {
        if (i == 2) in().inject_touch_up(fire_finger, fire_at);
        drag_frame(6);
        EXPECT_GT(look().rotationX, turn) << "frame " << i << ": the drag should go on turning the view";
        turn = look().rotationX;
    }
    EXPECT_EQ(rounds(), before - 1) << "the second finger's press should have fired one round";

    for (int i = 0; i < 10; ++i) drag_frame(6);  // and the drag goes on after it
    EXPECT_GT(look().rotationX, turn);
}

TEST_F(two_fingers, the_fire_finger_sliding_on_its_button_does_not_turn_the_view) {
    for (int i = 0; i < 30; ++i) drag_frame(0);  // the first finger rests on the view
    const int before = rounds();
    const float turn = look().rotationX, pitch = look().rotationY;

    in().inject_touch_down(fire_finger, fire_at);
    frames(1);
    for (int i = 0; i < 4; ++i) {  // a thumb rolls a little on the button before it lifts
        in().inject_touch_move(fire_finger, fire_at + engine::vec2{3.0f * (i % 2 ? -1 : 1), 2});
        frames(1);
    }
    in().inject_touch_up(fire_finger, fire_at);
    frames(2);

    EXPECT_EQ(rounds(), before - 1);
    EXPECT_EQ(look().rotationX, turn);
    EXPECT_EQ(look().rotationY, pitch);
}

}  // namespace
