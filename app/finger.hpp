#pragma once
// Gestures through the real touch path: the console and the built-in player press buttons and
// drag the view with injected touches, exactly as a player's finger would.

#include <functional>

#include "engine/core/math.hpp"

namespace engine {
class world;
class object;
}  // namespace engine

namespace app {

class finger {
public:
    using frame_runner = std::function<void()>;  // runs one frame
    finger(engine::world& w, frame_runner run_frame) : world_(w), run_frame_(std::move(run_frame)) {}

    // Touches the centre of the object's on-screen rectangle and lifts next frame; false when
    // the object is not on the screen.
    bool tap(const engine::object& o);
    // Drags by (dx, dy) pixels, x right and y up, in steps of at most `step` pixels a frame
    // and at most most_drag_steps frames; a drag that is not finite is a log line.
    void drag(float dx, float dy, float step = 24.0f);
    // Keeps a finger held on the view and moves it by (dx, dy) this frame (the built-in player).
    void hold_and_move(float dx, float dy);
    void lift();

    static constexpr int most_drag_steps = 10000;
    static constexpr int aim_finger = 0;
    static constexpr int button_finger = 1;

private:
    engine::vec2 view_point() const;  // where a drag starts: clear of the controls
    engine::world& world_;
    frame_runner run_frame_;
    bool holding_ = false;
    engine::vec2 held_at_{};
};

}  // namespace app
