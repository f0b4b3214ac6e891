#pragma once
// A component's place in the animation system: joined while the component is enabled on a live
// object, left when it is disabled or removed. A copy (a template's clone) starts outside.

namespace engine {

class animation_system;

class system_link {
public:
    system_link() = default;
    system_link(const system_link&) {}
    system_link& operator=(const system_link&) = delete;

    // For the clip player and the state-graph player; a missing system is logged.
    template <class T> void join(T& component);
    template <class T> void leave(T& component);
    void detach() { system_ = nullptr; }  // the system is going away

private:
    animation_system* system_ = nullptr;
};

}  // namespace engine
