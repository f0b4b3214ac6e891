#pragma once
// The interface service. Each frame, in the interface pass, it
//   1. lays out every active canvas (ascending sort order) and collects what takes touches,
//   2. routes this frame's touches: a touch goes to the topmost element under it (the one drawn
//      last), and from there to the nearest button or slider at or above it in the hierarchy;
//      a button clicks when the touch that pressed it is released on it; a slider follows the
//      finger that pressed it,
//   3. lays out again after touches (so a click that opened a panel shows this frame) and, when
//      the world is drawn, fills the draw list.
// A layout is kept while nothing it read has changed (the canvases' trees, what is switched on
// in them, the rectangles, slider values, the screen): most frames lay out nothing. A run that
// draws nothing fills the draw list only when someone reads it.
// The behaviours' on_gui hooks run right after and may add immediate-mode drawing (gui.hpp).
// Inactive objects and disabled components are neither drawn nor hit.

#include <optional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/service.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/laid_out.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class world;
class object;
class canvas;
class button;
class slider;
class input;

class ui_system : public service {
public:
    explicit ui_system(world& w);
    ~ui_system() override;

    void interface_pass() override;
    // This frame's drawing (filled now if the pass left it for a reader).
    const engine::draw_list& draw_list();
    // Layouts made so far: one more means the last pass laid out again.
    std::uint64_t layouts() const { return layouts_; }

    // Hit tests between passes, positions in the touch convention (bottom-left origin).
    // The topmost element that takes touches, or nullptr.
    object* hit_test(vec2 touch_position) const;
    // Whether the point lies on `o`'s rectangle (laid out now); false when `o` is inactive or
    // not on a canvas.
    bool contains(const object& o, vec2 touch_position) const;
    // `o`'s rectangle in draw-list pixels, laid out now; empty when `o` is not on a canvas.
    std::optional<screen_rect> screen_rect_of(const object& o) const;
    // Whether the finger's press began on an interface element (canvas or immediate mode).
    bool finger_on_ui(int finger_id) const;

    int screen_width() const;
    int screen_height() const;

    // Used by canvases.
    void add_canvas(canvas& c);
    void remove_canvas(canvas& c);

    // Immediate mode (gui.hpp): touches in draw-list pixels and the draw list to append to.
    struct gui_touch {
        int finger_id;
        vec2 start;    // where it was pressed
        vec2 current;  // where it is now
        bool released; // lifted this frame (over the point `current`)
        bool canceled;
        bool on_canvas;  // the press began on a canvas element
    };
    const std::vector<gui_touch>& gui_touches() const { return gui_touches_; }
    engine::draw_list& gui_draw_list() { return list_; }
    // A rectangle an immediate-mode control took this frame: next frame, presses there are
    // kept from the canvas below it.
    void note_gui_control(const screen_rect& r) { gui_rects_.push_back(r); }

private:
    struct hit_entry { handle obj; screen_rect rect; };
    struct pointer {
        int finger_id;
        ref<button> btn;
        ref<slider> sld;
        bool on_canvas;  // began on a canvas element
        bool on_gui;     // began on an immediate-mode control
    };
    struct handler { button* btn = nullptr; slider* sld = nullptr; };

    struct canvas_read {
        const canvas* c;
        std::uint64_t tree_changes;
        int sort_order;
        float match;
        vec2 reference;
        bool operator==(const canvas_read&) const = default;
    };
    bool layout_changed() const;
    std::vector<canvas_read> read_canvases() const;
    void layout();
    void visit(object& o, const ui_frame& f);
    void fill_draw_list();
    void emit(const laid_out& e);
    std::vector<canvas*> root_canvases() const;
    const canvas* root_canvas_of(const object& o) const;
    input* the_input() const;

    void route_touches();
    void press(int finger_id, vec2 point);
    void follow(const pointer& p, vec2 point, bool released);
    handler handler_at(vec2 point) const;
    handler handler_for(object* hit) const;
    object* hit_at(vec2 point) const;  // draw-list pixels
    void update_gui_touches();
    void show_pressed(button* b);

    world& world_;
    engine::draw_list list_;
    bool list_filled_ = false;  // this frame's canvases are in list_
    std::vector<laid_out> laid_out_;  // the last layout, in draw order
    std::vector<canvas_read> canvases_read_;
    int screen_read_w_ = -1, screen_read_h_ = -1;
    bool canvases_changed_ = true;
    std::uint64_t layouts_ = 0;
    std::vector<canvas*> canvases_;
    std::vector<hit_entry> hits_;  // in draw order
    std::vector<pointer> pointers_;
    std::vector<gui_touch> gui_touches_;
    std::vector<screen_rect> gui_rects_, gui_rects_last_;
    std::vector<ref<button>> pressed_buttons_;
};

}  // namespace engine
