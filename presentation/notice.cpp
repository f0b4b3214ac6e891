/*
 * Logs each notice, then shows it through the world's notice object if there is one.
 */
#include "presentation/notice.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void notice::say(std::string_view text) {
    engine::text* t = label.get();
    if (!t) return;
    t->set(text);
    // The label is required, the strip optional: without one, the label's own object is switched
    // off and on.
    engine::object& shown = strip.get() ? *strip.get() : t->owner();
    shown.set_active(false);  // shown again: its time starts over
    shown.set_active(true);
}

void notice::show(engine::world& w, std::string_view text) {
    engine::log_debug("notice: " + std::string(text));
    if (notice* n = w.find_of_type<notice>()) n->say(text);
}

}  // namespace game
