#pragma once
// Touches, keys, the mouse wheel and the screen, one snapshot per frame.
//
// Backends inject raw events whenever they arrive; begin_frame() (step 1 of the frame) turns
// them into this frame's touches and key edges. A finger gets at most one press or release per
// frame: a tap that goes down and up between two frames is reported as began in one frame and
// ended in the next, so every tap reaches the buttons. Ended touches are reported for one
// frame, then dropped. Touch positions: see touch.hpp (bottom-left origin, y up).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/input/keys.hpp"
#include "engine/input/touch.hpp"

namespace engine {

class world;

enum class screen_orientation : std::uint8_t {
    auto_rotation, portrait, portrait_upside_down, landscape_left, landscape_right
};

class input : public service {
public:
    static constexpr int mouse_finger_id = 0;  // the desktop's left button acts as this finger
    static constexpr int default_screen_width = 1280;
    static constexpr int default_screen_height = 720;

    explicit input(world& w);

    // ---- what the game reads --------------------------------------------------------------
    int touch_count() const { return static_cast<int>(touches_.size()); }
    // Out of range: a log line and an ended placeholder touch.
    const touch& get_touch(int index) const;
    const std::vector<touch>& touches() const { return touches_; }
    const touch* find_touch(int finger_id) const;

    bool get_key(key k) const { return free(k) && held_[index(k)]; }          // held this frame
    bool get_key_down(key k) const { return free(k) && pressed_[index(k)]; }  // went down this frame
    bool get_key_up(key k) const { return free(k) && released_[index(k)]; }   // went up this frame
    // While a text field owns the keyboard (the console being typed in), the keys above read as
    // up, so nothing typed fires, zooms or pauses; the owner reads them here. The mouse stays
    // the game's.
    void set_keyboard_owned(bool owned) { keyboard_owned_ = owned; }
    bool keyboard_owned() const { return keyboard_owned_; }
    bool typing_key_down(key k) const { return pressed_[index(k)]; }
    float wheel_delta() const { return wheel_; }                     // this frame, up positive
    const std::string& typed_text() const { return typed_; }         // UTF-8 typed this frame

    int screen_width() const { return screen_w_; }
    int screen_height() const { return screen_h_; }
    // Window pixels (top-left origin, y down) to the touch convention and back.
    vec2 from_window(vec2 window_px) const { return {window_px.x, static_cast<float>(screen_h_) - window_px.y}; }
    vec2 to_window(vec2 screen_px) const { return from_window(screen_px); }

    // Stored here; the platform layer applies them.
    void set_orientation(screen_orientation o) { orientation_ = o; }
    screen_orientation orientation() const { return orientation_; }
    void set_keep_awake(bool on) { keep_awake_ = on; }
    bool keep_awake() const { return keep_awake_; }

    // ---- what the backends call (window pixels, top-left origin) -----------------------------
    void inject_touch_down(int finger_id, vec2 window_px);
    void inject_touch_move(int finger_id, vec2 window_px);
    void inject_touch_up(int finger_id, vec2 window_px);
    void inject_touch_cancel(int finger_id);
    void inject_key(key k, bool down);
    void inject_wheel(float delta);
    void inject_text(std::string_view utf8);  // characters typed on a keyboard
    void set_screen_size(int width, int height);
    // Desktop: the left mouse button is one finger; motion counts only while it is held.
    void inject_mouse_button(bool down, vec2 window_px);
    void inject_mouse_motion(vec2 window_px);

    void begin_frame() override;

private:
    enum class event_kind : std::uint8_t { down, move, up, cancel, key_down, key_up };
    struct raw_event {
        event_kind kind;
        int subject;  // finger id, or key index
        vec2 pos;     // touch convention
    };
    struct tap_memory { vec2 pos{}; double time = -1e9; int count = 0; };

    bool free(key k) const { return !keyboard_owned_ || k == key::mouse_right; }
    static std::size_t index(key k) { return static_cast<std::size_t>(k) < key_count ? static_cast<std::size_t>(k) : 0; }
    void drop_finished_touches();
    void apply_touch_event(const raw_event& e, std::vector<int>& edged);
    void apply_key_event(const raw_event& e, std::vector<int>& edged_keys);
    void settle_phases(const std::vector<int>& edged);
    int next_tap_count(vec2 pos, double now);

    world& world_;
    std::vector<raw_event> queue_;
    std::vector<touch> touches_;
    std::vector<vec2> previous_positions_;  // parallel to touches_
    std::array<bool, key_count> held_{}, pressed_{}, released_{};
    float wheel_ = 0, wheel_pending_ = 0;
    std::string typed_, typed_pending_;
    int screen_w_ = default_screen_width, screen_h_ = default_screen_height;
    screen_orientation orientation_ = screen_orientation::auto_rotation;
    bool keep_awake_ = false;
    bool mouse_down_ = false;
    bool keyboard_owned_ = false;
    tap_memory last_tap_;
};

}  // namespace engine
