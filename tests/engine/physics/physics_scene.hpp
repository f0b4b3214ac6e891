#pragma once
// A world with the physics service and helpers that build small scenes in code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"

namespace physics_test {

// Writes down every contact its object hears of, as "enter Other", "trigger Other", "exit Other".
class contact_spy : public engine::behaviour_of<contact_spy> {
public:
    static constexpr const char* type_name = "contact_spy";
    std::vector<std::string> events;
    std::vector<engine::collision> collisions;
    std::vector<std::string>* outlives = nullptr;  // a copy of the events that outlives the object

    void on_collision_enter(const engine::collision& c) override {
        collisions.push_back(c);
        note("enter " + (c.other_object() ? c.other_object()->name() : std::string("?")));
    }
    void on_trigger_enter(engine::collider& other) override { note("trigger " + other.object().name()); }
    void on_trigger_exit(engine::collider& other) override { note("exit " + other.object().name()); }

private:
    void note(const std::string& e) {
        events.push_back(e);
        if (outlives) outlives->push_back(e);
    }
};

class physics_scene : public ::testing::Test {
protected:
    engine::world w{7};
    engine::physics_world& physics = w.add_service<engine::physics_world>(w);

    void SetUp() override { engine::log_control::clear(); }

    engine::object& box(const std::string& name, const engine::vec3& at, const engine::vec3& size = {1, 1, 1},
                        int layer = 0, bool trigger = false) {
        engine::object& o = w.create(name);
        o.set_layer(layer);
        o.set_position(at);
        o.add<engine::box_collider>(size).is_trigger = trigger;
        return o;
    }
    engine::object& ball(const std::string& name, const engine::vec3& at, float radius = 0.5f) {
        engine::object& o = w.create(name);
        o.set_position(at);
        o.add<engine::sphere_collider>(radius);
        o.add<engine::rigid_body>();
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(1.0f / 60);
    }
    // Name of the object the ray meets first, "" for none.
    std::string first_hit(const engine::vec3& from, const engine::vec3& dir, float max = 1000,
                          std::uint32_t mask = engine::all_layers, bool triggers = false) {
        engine::raycast_hit hit;
        if (!physics.raycast(from, dir, max, mask, hit, triggers)) return "";
        return hit.object ? hit.object->name() : "?";
    }
};

}  // namespace physics_test
