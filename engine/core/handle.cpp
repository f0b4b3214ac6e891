/*
 * Copies handles, remapping them while a template is being copied, and resolves them through the
 * current world.
 */
#include "engine/core/handle.hpp"

#include "engine/core/world.hpp"
#include "engine/core/remap.hpp"

namespace engine {

// Only construction remaps. The assignment used here copies the numbers plainly, so a remapped
// handle is not remapped a second time.
handle::handle(const handle& o) : index_(o.index_), generation_(o.generation_) {
    if (detail::active_remap) *this = detail::remapped(o);
}

handle& handle::operator=(const handle& o) {
    index_ = o.index_;
    generation_ = o.generation_;
    return *this;
}

object* handle::get() const {
    if (index_ == 0) return nullptr;
    world* w = world::current_or_null();
    return w ? w->resolve(*this) : nullptr;
}

}  // namespace engine
