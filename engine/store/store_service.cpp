/*
 * Looks up the world's progress store, adding an in-memory store service first when the world has
 * none.
 */
#include "engine/store/store_service.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

progress_store& store_of(world& w) {
    if (auto* s = w.service<store_service>()) return s->store();
    log("no progress store in this world: using a store in memory");
    return w.add_service<store_service>().store();
}

}  // namespace engine
