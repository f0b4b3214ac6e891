#pragma once
// Behaviours: the game's scripts and the engine's components. The engine calls their hooks in
// the frame order documented in world.hpp. Derive from behaviour_of<T>, which supplies copying,
// the type name and the class's message table.

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <type_traits>

#include "engine/core/handle.hpp"
#include "engine/core/type_id.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class object;
class world;
class collider;
struct collision;

enum hook : std::uint8_t {
    hook_update = 1 << 0,
    hook_fixed_update = 1 << 1,
    hook_gui = 1 << 2,
    hook_start = 1 << 3,
    hook_collision = 1 << 4,  // hears of collisions (on_collision_enter)
};

class behaviour {
public:
    behaviour() = default;
    // Copies keep settings only: the copy belongs to no object until it is attached.
    behaviour(const behaviour& o) : enabled_(o.enabled_), hooks_(o.hooks_) {}
    behaviour& operator=(const behaviour&) = delete;
    virtual ~behaviour() = default;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}
    virtual void on_gui() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(collider& /*other*/) {}
    virtual void on_trigger_exit(collider& /*other*/) {}
    virtual void on_collision_enter(const collision& /*c*/) {}

    // Identity.
    virtual std::string_view type_name() const = 0;
    virtual std::unique_ptr<behaviour> clone() const = 0;
    virtual const message_table& messages() const { return message_table::empty(); }

    object& owner() const { return *owner_; }
    bool has_owner() const { return owner_ != nullptr; }
    std::uint16_t index_on_owner() const { return index_; }
    // The concrete class's cast table; set when the behaviour joins an object.
    behaviour_class* concrete_class() const { return class_; }
    handle self() const;  // the owning object's handle
    world& w() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool is_active_and_enabled() const;
    std::uint8_t hooks() const { return hooks_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Timed routines owned by this behaviour: they end when its object is removed or
    // deactivated, not when the behaviour is disabled.
    void start_routine(routine r);
    void stop_all_routines();
    // Delayed self-calls by operation name, in game time.
    void invoke(name_id op, float delay);
    void invoke_repeating(name_id op, float delay, float rate);
    void cancel_invoke(name_id op);
    void cancel_invoke();
    bool is_invoking(name_id op) const;

protected:
    void set_hooks(std::uint8_t h) { hooks_ = h; }

private:
    friend class object;
    friend class world;
    object* owner_ = nullptr;
    behaviour_class* class_ = nullptr;
    std::uint16_t index_ = 0;  // position on the owner, used by ref<T>
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enable_called_ = false;  // on_enable ran and on_disable did not yet
    bool destroyed_ = false;
    std::uint8_t hooks_ = 0;
    std::int32_t list_slot_[3] = {-1, -1, -1};  // place in the world's update lists
};

template <class T>
class behaviour_of : public behaviour {
public:
    behaviour_of() { set_hooks(detect_hooks()); }
    behaviour_of(const behaviour_of& o) : behaviour(o) {}

    std::string_view type_name() const override { return T::type_name; }
    std::unique_ptr<behaviour> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    const message_table& messages() const override {
        if constexpr (requires { T::message_table_of(); }) return T::message_table_of();
        else return message_table::empty();
    }

private:
    // A hook counts as used when the class (or a base between it and behaviour) defines it,
    // so the frame loop never visits behaviours with nothing to do.
    static constexpr std::uint8_t detect_hooks() {
        std::uint8_t h = 0;
        if (!std::is_same_v<decltype(&T::update), void (behaviour::*)()>) h |= hook_update;
        if (!std::is_same_v<decltype(&T::fixed_update), void (behaviour::*)()>) h |= hook_fixed_update;
        if (!std::is_same_v<decltype(&T::on_gui), void (behaviour::*)()>) h |= hook_gui;
        if (!std::is_same_v<decltype(&T::start), void (behaviour::*)()>) h |= hook_start;
        if (!std::is_same_v<decltype(&T::on_collision_enter), void (behaviour::*)(const collision&)>) h |= hook_collision;
        return h;
    }
};

// `b` as a T (a class it is or derives from), or nullptr: what dynamic_cast answers, looked up
// in the cast table of b's class once that has learnt T.
template <class T> T* behaviour_cast(behaviour* b) {
    if constexpr (std::is_base_of_v<T, behaviour>) {
        return b;
    } else {
        if (!b) return nullptr;
        behaviour_class* c = b->concrete_class();
        if (!c) return dynamic_cast<T*>(b);  // not on an object yet
        const std::uint32_t id = type_id<T>();
        std::int32_t offset = c->offset(id);
        if (offset == behaviour_class::unknown) {
            T* found = dynamic_cast<T*>(b);
            offset = found ? static_cast<std::int32_t>(reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(b))
                           : behaviour_class::no_part;
            c->learn(id, offset);
        }
        if (offset == behaviour_class::no_part) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(b) + offset);
    }
}

// A reference to a behaviour on some object; empty once that object is removed. Inside a
// template it is remapped to the copy like any handle.
// The behaviour at `index` on the object of `h`, or nullptr once that object is gone.
behaviour* resolve_behaviour(const handle& h, std::uint16_t index);
// A reference found a behaviour of another type than it was made for: logs both type names
// and stops the game (debug builds check every reference they follow).
[[noreturn]] void wrong_behaviour_type(std::string_view expected, const behaviour& found);

template <class T>
class ref {
public:
    ref() = default;
    ref(T* b) {
        if (b && b->has_owner()) {
            obj_ = b->self();
            index_ = b->index_on_owner();
        }
    }
    ref& operator=(T* b) { return *this = ref(b); }
    // Behaviours are never taken off an object one by one, so the index stays valid.
    T* get() const {
        behaviour* b = resolve_behaviour(obj_, index_);
#ifndef NDEBUG
        if (b && !behaviour_cast<T>(b)) {
            if constexpr (requires { T::type_name; }) wrong_behaviour_type(T::type_name, *b);
            else wrong_behaviour_type(typeid(T).name(), *b);
        }
#endif
        return static_cast<T*>(b);
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    handle object_handle() const { return obj_; }

private:
    handle obj_;
    std::uint16_t index_ = 0;
};

}  // namespace engine
