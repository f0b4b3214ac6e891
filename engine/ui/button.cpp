#include "engine/ui/button.hpp"

#include "engine/core/object.hpp"

namespace engine {

void button::click() {
    if (!interactable || !is_active_and_enabled()) return;
    // Copies: a handler may rebind this very button.
    auto bindings = on_click;
    auto actions = callbacks;
    for (const auto& b : bindings) b.fire();
    for (const auto& f : actions)
        if (f) f();
}

color button::current_tint() const {
    if (!interactable) return disabled_color;
    return pressed_ ? pressed_color : normal_color;
}

}  // namespace engine
