#pragma once
// Single-instance access for a behaviour type T. The first access looks for live instances in
// the loaded scene: exactly one is adopted and its object takes the type's name; more than one
// is an error that is logged and removes all their objects; with none (or after that removal)
// a new object named after the type is made with one instance and kept across scene loads.
// Later accesses return the held instance, which can also be set directly.

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {

template <class T>
class singleton {
public:
    static T& instance() {
        if (T* held = held_.get()) return *held;
        world& w = world::current();
        auto found = w.find_all_of_type<T>();
        if (found.size() == 1) {
            found[0]->owner().set_name(std::string(T::type_name));
            held_ = found[0];
            return *found[0];
        }
        if (found.size() > 1) {
            log("You have more than one " + std::string(T::type_name) + " in the scene. You only need 1, it's a singleton!");
            for (T* t : found) w.destroy(t->owner());
        }
        object& o = w.create(std::string(T::type_name));
        w.keep_on_load(o);
        T& made = o.add<T>();
        held_ = &made;
        return made;
    }
    static void set(T* instance) { held_ = instance; }
    static bool exists() { return held_.get() != nullptr; }

private:
    static inline ref<T> held_{};
};

}  // namespace engine
