/*
 * Looks the target up anew at each firing and sends through that object's own world.
 */
#include "engine/messages/binding.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

void binding::fire() const {
    object* o = target.get();
    if (!o) {
        log("button operation \"" + std::string(name_of(op)) + "\" has no target");
        return;
    }
    o->w().send(*o, op, arg.get());
}

}  // namespace engine
