/*
 * Passes the exhibit's enabling and disabling on to its view as paired calls.
 */
#include "presentation/exhibit.hpp"

#include "engine/core/object.hpp"
#include "presentation/exhibit_view.hpp"

namespace game {

namespace {
// Null when the object is gone or carries no exhibit_view.
exhibit_view* view_of(const engine::handle& h) {
    engine::object* o = h.get();
    return o ? o->get<exhibit_view>() : nullptr;
}
}  // namespace

void exhibit::on_enable() {
    if (exhibit_view* v = view_of(view)) v->shown();
}

void exhibit::on_disable() {
    if (exhibit_view* v = view_of(view)) v->hidden();
}

}  // namespace game
