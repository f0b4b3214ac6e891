/*
 * Enrols a component with its world's animation system and takes it out again. The link remembers
 * the system it joined, so leaving goes to that same one.
 */
#include "engine/anim/system_link.hpp"

#include <string>

#include "engine/anim/animation.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace engine {

template <class T> void system_link::join(T& component) {
    system_ = component.w().template service<animation_system>();
    if (system_) system_->add(component);
    else log(std::string(T::type_name) + " on \"" + component.owner().name() + "\" has no animation system to run in");
}

template <class T> void system_link::leave(T& component) {
    // Null after a failed join, an earlier leave or a detach, so a repeated leave does nothing.
    if (system_) system_->remove(component);
    system_ = nullptr;
}

// The template bodies are visible only here, so another component type needs its own pair.
template void system_link::join<animation>(animation&);
template void system_link::leave<animation>(animation&);
template void system_link::join<animator>(animator&);
template void system_link::leave<animator>(animator&);

}  // namespace engine
