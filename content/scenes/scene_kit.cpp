/*
 * Small builders from which the scenes put together their canvases, panels and controls. Most of
 * them start from rect, which creates a child and places it by an anchor, an offset and a size;
 * the others add images, text or behaviour to that object. Decorative parts have raycasts turned
 * off so that presses reach the control they belong to. The builders return the new object or its
 * main component, so the caller can go on adjusting it.
 */
#include "content/scenes/scene_kit.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"

namespace content::kit {

namespace {

const engine::color button_face{0.16f, 0.2f, 0.16f, 0.85f};
const engine::color card_face{0.1f, 0.13f, 0.1f, 1};
const engine::color slider_track{0.1f, 0.1f, 0.1f, 0.6f};
const engine::color slider_fill{0.85f, 0.75f, 0.3f, 0.9f};
const engine::color slider_knob{0.95f, 0.95f, 0.9f, 1};
constexpr float knob_thickness = 26;  // along the slider; across, it stands out 8 each side
constexpr float caption_margin = 0.78f;  // of a button's width a caption may take

// The caption's font size: 0.42 of the button's height, smaller where the caption would not fit
// its width.
float caption_size(std::string_view caption, engine::vec2 size) {
    // A button of 200 by 50 starts with font size 21 and allows a caption 156 wide. A caption
    // measuring 195 at that size is scaled to 21 * 156 / 195 = 16.8. The scaling relies on text
    // width growing in proportion to the font size.
    float font = size.y * 0.42f;
    float width = engine::measure_text(std::string(caption), font);
    return width > size.x * caption_margin ? font * size.x * caption_margin / width : font;
}

}  // namespace

engine::object& point(engine::world& w, engine::object& parent, std::string name, const engine::vec3& local) {
    engine::object& o = w.create(std::move(name), &parent);
    o.set_local_position(local);
    return o;
}

engine::object& canvas(engine::world& w, std::string name, int sort_order) {
    engine::object& o = w.create(std::move(name));
    o.add<engine::canvas>().sort_order = sort_order;
    return o;
}

engine::object& rect(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                     engine::vec2 offset, engine::vec2 size) {
    engine::object& o = w.create(std::move(name), &parent);
    // The anchor is passed a second time as the pivot, so the offset is measured between matching
    // points of parent and child. With anchor x 1 and offset x -20, the right edge stays 20 inside
    // the parent's right edge whatever the width.
    o.add<engine::rect_transform>().place(anchor, offset, size, anchor);
    return o;
}

// Reflects the rectangle about the vertical centre line of its parent, and a second call restores
// it. Just this object's own rectangle changes; its children keep their layout within it. An
// object without a rect_transform is left as it is.
void mirror_x(engine::object& o) {
    auto* r = o.get<engine::rect_transform>();
    if (!r) return;
    // Saved because the next line overwrites it. The two anchors trade places as they are
    // reflected, which keeps the minimum below the maximum: 0.1 to 0.3 becomes 0.7 to 0.9.
    const float min_x = r->anchor_min.x;
    r->anchor_min.x = 1 - r->anchor_max.x;
    r->anchor_max.x = 1 - min_x;
    r->pivot.x = 1 - r->pivot.x;
    r->anchored_position.x = -r->anchored_position.x;
}

engine::object& panel(engine::world& w, engine::object& parent, std::string name, engine::color backdrop) {
    engine::object& o = w.create(std::move(name), &parent);
    o.add<engine::rect_transform>().stretch();
    // A fully transparent backdrop gets no image, so the panel then merely groups its children.
    if (backdrop.a > 0) o.add<engine::image>().tint = backdrop;
    return o;
}

engine::object& card(engine::world& w, engine::object& parent, engine::vec2 offset, engine::vec2 size) {
    engine::object& o = rect(w, parent, "card", centre, offset, size);
    o.add<engine::image>().tint = card_face;
    return o;
}

engine::object& picture(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                        engine::vec2 offset, engine::vec2 size, engine::color c) {
    engine::object& o = rect(w, parent, std::move(name), anchor, offset, size);
    auto& img = o.add<engine::image>();
    img.tint = c;
    // A picture must not take presses meant for a control beneath it.
    img.raycast_target = false;
    return o;
}

engine::text& label(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                    engine::vec2 offset, engine::vec2 size, std::string_view value, float font_size) {
    engine::object& o = rect(w, parent, std::move(name), anchor, offset, size);
    auto& t = o.add<engine::text>(value);
    t.font_size = font_size;
    t.align = engine::text_align::center;
    return t;
}

engine::button& button(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                       engine::vec2 offset, engine::vec2 size, std::string_view caption,
                       engine::handle target, std::string_view op) {
    engine::object& o = rect(w, parent, std::move(name), anchor, offset, size);
    o.add<engine::image>().tint = button_face;
    auto& b = o.add<engine::button>();
    // With an empty op the button is left unbound, and the caller can bind it through the returned
    // reference.
    if (!op.empty()) b.bind(target, op);
    // An empty caption makes no text child, which suits a button that shows a picture. The label
    // covers the whole button and is given the same width share that caption_size used.
    if (!caption.empty()) label(w, o, "Text", centre, {}, size, caption, caption_size(caption, size)).fit_share = caption_margin;
    return b;
}

engine::slider& slider(engine::world& w, engine::object& parent, std::string name, engine::vec2 anchor,
                       engine::vec2 offset, engine::vec2 size, engine::slider_direction dir,
                       float min_value, float max_value, float value) {
    engine::object& o = rect(w, parent, std::move(name), anchor, offset, size);
    o.add<engine::image>().tint = slider_track;
    engine::object& fill = w.create("Fill", &o);
    auto& fill_rect = fill.add<engine::rect_transform>();
    fill_rect.stretch();
    auto& fill_img = fill.add<engine::image>();
    fill_img.tint = slider_fill;
    fill_img.raycast_target = false;
    // The handle: a bar across the slider at its value, a little wider than the track.
    engine::object& knob = w.create("Handle", &o);
    auto& knob_rect = knob.add<engine::rect_transform>();
    bool vertical = dir == engine::slider_direction::bottom_to_top || dir == engine::slider_direction::top_to_bottom;
    // The anchors span the track's width and meet at the middle of its length. The size_delta is
    // therefore added to the width but is the whole size along the slider: on a vertical track 40
    // wide, the knob is 56 by 26.
    knob_rect.anchor_min = vertical ? engine::vec2{0, 0.5f} : engine::vec2{0.5f, 0};
    knob_rect.anchor_max = vertical ? engine::vec2{1, 0.5f} : engine::vec2{0.5f, 1};
    knob_rect.size_delta = vertical ? engine::vec2{16, knob_thickness} : engine::vec2{knob_thickness, 16};
    auto& knob_img = knob.add<engine::image>();
    knob_img.tint = slider_knob;
    knob_img.raycast_target = false;
    auto& s = o.add<engine::slider>();
    s.direction = dir;
    s.min_value = min_value;
    s.max_value = max_value;
    // The slider keeps pointers to these two rectangles, so the fill and handle children must stay
    // for as long as it uses them.
    s.fill_rect = &fill_rect;
    s.handle_rect = &knob_rect;
    // Set last, when the range and both rectangles are in place, and without notifying, so that
    // building the slider does not call a listener.
    s.set_value_without_notify(value);
    return s;
}

}  // namespace content::kit
