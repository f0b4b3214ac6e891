#pragma once
// A navigation-mesh agent: asks the navigation service's crowd for a destination and moves its
// object along the mesh each frame (the object's position is read back, never pushed in).
// It joins the crowd when enabled, at the mesh point nearest its object, and leaves it when
// disabled or removed.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {

class navigation;

class nav_agent : public behaviour_of<nav_agent> {
public:
    static constexpr const char* type_name = "nav_agent";

    nav_agent() = default;
    nav_agent(const nav_agent&) = default;  // settings only: the copy joins its own world's crowd
    ~nav_agent() override;

    // Settings.
    float speed = 3.5f;            // metres per second
    float acceleration = 8.0f;     // metres per second squared
    float angular_speed = 120.0f;  // degrees per second the object turns towards its motion
    float stopping_distance = 0;   // the agent comes to rest this far short of its destination
    float radius = 0.5f;
    float height = 2.0f;
    float base_offset = 0;         // height of the object's origin above the mesh
    bool is_stopped = false;       // keeps the path but stops moving along it
    bool update_position = true;   // the agent moves its object
    bool update_rotation = true;   // the agent turns its object

    // A destination off the mesh goes to the nearest mesh point within the service's search
    // extent; with none there it is refused (false, and a log line).
    bool set_destination(const vec3& target);
    vec3 destination() const;
    void stop() { is_stopped = true; }
    void resume() { is_stopped = false; }
    void reset_path();
    bool has_path() const;
    bool path_pending() const;
    // Along the path to the destination; 0 without a path, infinite while the path is pending.
    float remaining_distance() const;
    vec3 velocity() const;
    void set_velocity(const vec3& v);
    // Where the agent stands on the mesh (differs from its object when update_position is off).
    vec3 next_position() const;
    // Moves the agent to the mesh point nearest `p` and clears its path.
    bool warp(const vec3& p);
    bool is_on_nav_mesh() const { return link_.slot >= 0; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class navigation;
    // The tie to the crowd while enabled; a copy starts without one.
    struct crowd_link {
        navigation* nav = nullptr;
        int slot = -1;  // index in the active crowd
        vec3 destination{};
        bool has_destination = false;
        crowd_link() = default;
        crowd_link(const crowd_link&) {}
        crowd_link& operator=(const crowd_link&) = delete;
    };
    crowd_link link_;
};

}  // namespace engine
