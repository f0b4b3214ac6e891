#pragma once
// A headless world with the standard services and the game's scenes registered.

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "mission/GameManager.hpp"

// A headless world (seed 7) with the standard services, `host` behind the host bridge (null: a
// logging host) and the game's scenes registered.
inline std::unique_ptr<engine::world> world_with_scenes(std::unique_ptr<engine::host> host = nullptr) {
    auto w = std::make_unique<engine::world>(7);
    engine::service_options o;
    o.host = std::move(host);
    engine::add_standard_services(*w, std::move(o));
    content::register_scenes(*w);
    return w;
}

class scene_world : public ::testing::Test {
protected:
    void SetUp() override { w = world_with_scenes(); }
    void load(std::string_view scene, int level = 1) {
        game::GameManager::level_no = level;
        ASSERT_TRUE(w->scenes().load(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w->step(1.0f / 60);
    }
    std::unique_ptr<engine::world> w;
};
