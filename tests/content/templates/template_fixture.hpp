#pragma once
// A world with the templates registered and the services a copy needs to move and be hit.

#include <gtest/gtest.h>

#include <string_view>

#include "content/templates/templates.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace content_test {

class template_world : public ::testing::Test {
protected:
    template_world() : w(7) {
        w.add_service<engine::physics_world>(w);
        w.add_service<engine::animation_system>(w);
        status = content::register_templates(w);
    }

    // A live copy of the named template, placed at `at`.
    engine::object& copy(std::string_view name, const engine::vec3& at = {}) {
        engine::object* t = w.find_template(name);
        EXPECT_NE(t, nullptr) << name;
        return w.instantiate(*t, at, engine::quat{});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(1.0f / 60);
    }

    engine::world w;
    content::template_status status;
};

}  // namespace content_test
