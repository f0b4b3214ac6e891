/*
 * Builds the scene parts the interface tests share: canvases, elements placed from the top-left,
 * and buttons made of such an element plus an image. It also maps message names to the receiver's
 * methods and finds drawn images by their rectangle.
 */
#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_test {

// Bindings reach the receiver by these names, so the strings must match those the tests pass to
// bind.
const engine::message_table& receiver::message_table_of() {
    static const engine::message_table t{
        engine::receive<&receiver::level_btn_pressed>("level_btn_pressed"),
        engine::receive<&receiver::on_slider_change>("on_slider_change"),
        engine::receive<&receiver::clicked>("clicked"),
    };
    return t;
}

engine::object& ui_fixture::make_canvas(const std::string& name, int sort_order) {
    engine::object& o = w.create(name);
    o.add<engine::canvas>().sort_order = sort_order;
    return o;
}

engine::object& ui_fixture::element(engine::object& parent, const std::string& name, engine::screen_rect r) {
    engine::object& o = w.create(name, &parent);
    // Anchor and pivot sit at the parent's top-left, where y points up, so y is negated: 100 down
    // becomes -100.
    o.add<engine::rect_transform>().place({0, 1}, {r.x, -r.y}, {r.w, r.h}, {0, 1});
    return o;
}

engine::object& ui_fixture::button_at(engine::object& parent, const std::string& name, engine::screen_rect r) {
    engine::object& o = element(parent, name, r);
    o.add<engine::image>();
    o.add<engine::button>();
    return o;
}

// The comparison is exact, so it suits whole-pixel rectangles at scale 1. The pointer leads into
// the current draw list; ask again after each frame.
const engine::draw_command* ui_fixture::drawn_at(const engine::screen_rect& r) const {
    for (const auto& c : ui.draw_list().commands)
        if (c.type == engine::draw_command::kind::image && c.rect.x == r.x && c.rect.y == r.y && c.rect.w == r.w && c.rect.h == r.h)
            return &c;
    return nullptr;
}

}  // namespace ui_test
