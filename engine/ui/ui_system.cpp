// Layout and drawing of the canvases; touch routing is in ui_pointer.cpp.
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {
constexpr color times(const color& a, const color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Looks the components up afresh, unlike laid_out::takes_touches(), which uses pointers saved at
// layout time: hit_at() may ask about an object that has changed since then.
bool takes_touches(const object& o) {
    const image* img = o.get<image>();
    const text* txt = o.get<text>();
    return (img && img->enabled() && img->raycast_target) || (txt && txt->enabled() && txt->raycast_target);
}

// The label's font in pixels, shrunk where a fitted label would be wider than its share of `width`.
float fitted_font_size(const text& t, float width, float px_per_unit) {
    float font = t.font_size * px_per_unit;
    if (t.fit_share <= 0) return font;
    float drawn = measure_text(t.value, font);
    float room = width * t.fit_share;
    // With a 24 unit font at 1.5 pixels per unit, `font` is 36. A share of 0.8 of a 300 pixel
    // width leaves 240, so a label measured at 320 is drawn at 36 * 240 / 320 = 27. A label that
    // already fits keeps its size; it is not enlarged.
    return drawn > room && drawn > 0 ? font * room / drawn : font;
}
}  // namespace

// Canvases enabled before the service existed are taken in too.
ui_system::ui_system(world& w) : world_(w) {
    for (canvas* c : w.find_all_of_type<canvas>())
        if (c->is_active_and_enabled()) add_canvas(*c);
}
ui_system::~ui_system() = default;

input* ui_system::the_input() const { return world_.service<input>(); }
int ui_system::screen_width() const {
    const input* in = the_input();
    return in ? in->screen_width() : input::default_screen_width;
}
int ui_system::screen_height() const {
    const input* in = the_input();
    return in ? in->screen_height() : input::default_screen_height;
}

void ui_system::add_canvas(canvas& c) {
    // The order of this list is the order of enabling, which root_canvases() relies on for ties.
    // Adding a canvas twice keeps its first place.
    if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
    canvases_changed_ = true;
}
void ui_system::remove_canvas(canvas& c) {
    std::erase(canvases_, &c);
    canvases_changed_ = true;
}

// The order matters: the layout is brought up to date before touches are routed, so they are
// tested against current rectangles, and checked again afterwards because handling a touch may
// have changed what it read. The canvases are drawn last, from the final layout.
void ui_system::interface_pass() {
    gui_rects_last_ = std::move(gui_rects_);
    gui_rects_.clear();
    if (layout_changed()) layout();
    const input* in = the_input();
    // Taken before routing, which may change the set of pointers.
    bool touched = !pointers_.empty() || (in && !in->touches().empty());
    route_touches();
    update_gui_touches();
    if (touched && layout_changed()) layout();
    list_.clear();
    list_filled_ = false;
    if (world_.rendering()) fill_draw_list();
}

// When the pass did not fill the list, because the world was not rendering, it is filled here on
// first request; later calls return the same list until the next pass.
const draw_list& ui_system::draw_list() {
    if (!list_filled_) {
        if (layout_changed()) layout();  // objects may have gone since the pass
        fill_draw_list();
    }
    return list_;
}

// ---- layout and drawing -------------------------------------------------------------------

// The outermost enabled canvas above `o` (a canvas inside another one is part of it).
const canvas* ui_system::root_canvas_of(const object& o) const {
    const canvas* root = nullptr;
    // The walk goes on to the top of the tree and keeps the last match, which makes it the
    // outermost canvas.
    for (const object* p = &o; p; p = p->parent())
        if (const canvas* c = p->get<canvas>(); c && c->is_active_and_enabled()) root = c;
    return root;
}

std::vector<canvas*> ui_system::root_canvases() const {
    std::vector<canvas*> roots;
    for (canvas* c : canvases_)
        if (c->is_active_and_enabled() && root_canvas_of(c->owner()) == c) roots.push_back(c);
    // The sort must be stable, so that canvases with equal sort_order stay in the order they were
    // enabled.
    std::stable_sort(roots.begin(), roots.end(), [](const canvas* a, const canvas* b) { return a->sort_order < b->sort_order; });
    return roots;
}

// A snapshot in draw order: a tree change, a new setting or a swap of two canvases makes it differ
// from the one the last layout kept.
std::vector<ui_system::canvas_read> ui_system::read_canvases() const {
    std::vector<canvas_read> read;
    for (const canvas* c : root_canvases())
        read.push_back({c, c->owner().tree_changes(), c->sort_order, c->match_width_or_height, c->reference_resolution});
    return read;
}

// Whether anything the last layout read is different now. The trees are compared first: while
// they are unchanged, every element laid out is still there to be read.
bool ui_system::layout_changed() const {
    if (canvases_changed_ || screen_width() != screen_read_w_ || screen_height() != screen_read_h_) return true;
    if (read_canvases() != canvases_read_) return true;
    return std::any_of(laid_out_.begin(), laid_out_.end(), [](const laid_out& e) { return e.inputs() != e.read; });
}

void ui_system::layout() {
    ++layouts_;
    hits_.clear();
    laid_out_.clear();
    // A root canvas's own object gets the canvas frame; its rect_transform, if it has one, does
    // not place it but still has the result recorded.
    for (canvas* c : root_canvases()) visit(c->owner(), canvas_frame(*c, screen_width(), screen_height()));
    // Read after the layout: slider visuals have been put where their values say.
    for (laid_out& e : laid_out_) e.read = e.inputs();
    canvases_read_ = read_canvases();
    canvases_changed_ = false;
    screen_read_w_ = screen_width();
    screen_read_h_ = screen_height();
}

// Parents are visited before their children and siblings in order, so laid_out_ and hits_ both run
// from bottom to top. An inactive object cuts off its whole subtree.
void ui_system::visit(object& o, const ui_frame& f) {
    if (!o.active_in_hierarchy()) return;
    laid_out e(o);
    e.rect = f.to_screen(static_cast<float>(screen_height()));
    e.px_per_unit = f.scale.y;
    if (e.rt) e.rt->record_layout(e.rect, f.size);
    if (e.sld && e.sld->enabled()) e.sld->sync_visuals();  // before its fill and handle
    if (e.takes_touches()) hits_.push_back({o.self(), e.rect});
    laid_out_.push_back(e);
    for (object* child : o.children()) visit(*child, child_frame(f, *child));
}

void ui_system::fill_draw_list() {
    // The commands already in the list are set aside, the canvases are emitted, and the commands
    // are put back after them. The type needs its namespace here because the member function
    // draw_list() hides it.
    engine::draw_list gui = std::move(list_);  // immediate-mode drawing goes on top
    list_.clear();
    for (const laid_out& e : laid_out_) emit(e);
    list_.commands.insert(list_.commands.end(), std::make_move_iterator(gui.commands.begin()),
                          std::make_move_iterator(gui.commands.end()));
    list_filled_ = true;
}

// The image goes out before the text, so a caption on the same object lies over its picture.
void ui_system::emit(const laid_out& e) {
    const screen_rect& r = e.rect;
    const float px_per_unit = e.px_per_unit;
    if (const image* img = e.img; img && img->enabled()) {
        color tint = img->tint;
        // A white image on a button that is not interactable takes the default disabled colour,
        // 0.78 grey at alpha 0.5.
        if (const button* b = e.btn; b && b->enabled()) tint = times(tint, b->current_tint());
        if (tint.a > 0) {
            draw_command cmd;
            cmd.type = draw_command::kind::image;
            cmd.rect = r;
            cmd.tint = tint;
            cmd.texture = img->texture;
            cmd.fill = img->fill;
            // The field is public and can be set without set_fill_amount(), so the range is
            // enforced here.
            cmd.fill_amount = clamp01(img->fill_amount);
            cmd.fill_origin_reverse = img->fill_origin_reverse;
            list_.commands.push_back(std::move(cmd));
        }
    }
    if (const text* txt = e.txt; txt && txt->enabled() && !txt->value.empty() && txt->tint.a > 0) {
        draw_command cmd;
        cmd.type = draw_command::kind::text;
        cmd.rect = r;
        cmd.text = txt->value;
        cmd.font_size = fitted_font_size(*txt, r.w, px_per_unit);
        cmd.align = txt->align;
        cmd.vertical_center = txt->vertical_center;
        cmd.tint = txt->tint;
        if (txt->outline.a > 0) {
            cmd.outline = txt->outline;
            // Outline widths are in canvas units like the font: 2 units at 1.5 pixels per unit
            // give 3 pixels. Unlike the font, the outline is not thinned when a label is shrunk to
            // fit.
            cmd.outline_width = txt->outline_width * px_per_unit;
        }
        list_.commands.push_back(std::move(cmd));
    }
}

// ---- queries --------------------------------------------------------------------------------

std::optional<screen_rect> ui_system::screen_rect_of(const object& o) const {
    const canvas* root = root_canvas_of(o);
    if (!root) return std::nullopt;
    std::vector<const object*> chain;  // from `o` up to (not including) the canvas object
    for (const object* p = &o; p != &root->owner(); p = p->parent()) chain.push_back(p);
    ui_frame f = canvas_frame(*root, screen_width(), screen_height());
    // Run from the canvas downward, since each frame is computed inside its parent's. For the
    // canvas object itself the chain is empty and the canvas frame is the answer.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = child_frame(f, **it);
    return f.to_screen(static_cast<float>(screen_height()));
}

bool ui_system::contains(const object& o, vec2 touch_position) const {
    if (!o.active_in_hierarchy()) return false;
    auto r = screen_rect_of(o);
    // Touch positions have y running up while rectangles have it running down: on a 720 pixel high
    // screen, a touch at y 700 is tested at 20.
    return r && r->contains({touch_position.x, static_cast<float>(screen_height()) - touch_position.y});
}

object* ui_system::hit_test(vec2 touch_position) const {
    return hit_at({touch_position.x, static_cast<float>(screen_height()) - touch_position.y});
}

object* ui_system::hit_at(vec2 point) const {
    // Searched backwards, so the element drawn last, on top, wins. The rectangles date from the
    // last layout, but whether the object still exists, is active and takes touches is asked now.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        object* o = it->obj.get();
        if (o && o->active_in_hierarchy() && takes_touches(*o) && it->rect.contains(point)) return o;
    }
    return nullptr;
}

}  // namespace engine
