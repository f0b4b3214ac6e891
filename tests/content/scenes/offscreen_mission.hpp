#pragma once
// The mission scene drawn by the game's renderer into an offscreen 1280x720 GLES context
// (SDL's offscreen driver): levels are loaded and started as a player starts them, and the
// picture can be read back. If no context can be made the fixture fails the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/scenes/scenes.hpp"
#include "engine/backend/desktop.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/GameManager.hpp"
#include "mission/game_starter.hpp"

class offscreen_mission : public ::testing::Test {
protected:
    static constexpr int width = 1280, height = 720;

    void SetUp() override {
        make_world();
        open_view();
    }
    // A new world with `scene` asked for (built in its first frame), no view yet; `host` behind
    // the host bridge (null: a logging host).
    void make_world(const char* scene = "1", std::unique_ptr<engine::host> (*host)(engine::world&) = nullptr) {
        driver.reset();
        w.reset();
        w = std::make_unique<engine::world>(3);
        engine::service_options services;
        if (host) services.host = host(*w);
        engine::add_standard_services(*w, std::move(services));
        content::register_scenes(*w);
        game::GameManager::level_no = 1;
        ASSERT_TRUE(w->scenes().load(scene));
    }
    // The offscreen view and its renderer over the world as it stands.
    void open_view() {
        engine::desktop_options o;
        o.width = width;
        o.height = height;
        o.offscreen = true;
        o.vsync = false;
        o.canvas = &w->service<engine::ui_system>()->draw_list();
        driver = std::make_unique<engine::desktop_driver>(*w, o);
        ASSERT_TRUE(driver->open()) << "no OpenGL ES 3.0 context through SDL's offscreen driver";
    }
    void TearDown() override {
        driver.reset();
        w.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) driver->frame(1.0f / 60, false);
    }
    // The level's scene, its start panel showing.
    void load_level(int level) {
        game::GameManager::level_no = level;
        ASSERT_TRUE(w->scenes().load("1"));
        frames(3);  // the scene is replaced at the end of the first; its objects start in the next
    }
    // The level started as the start button starts it, the opening swing settled.
    void start_level(int level) {
        load_level(level);
        if (auto* starter = w->find_of_type<game::game_starter>()) starter->start_the_game();
        frames(30);
    }
    // Draws the world as it stands (no step) and reads the picture, top row first, RGBA.
    std::vector<std::uint8_t> picture() {
        driver->renderer()->draw_frame();
        return driver->renderer()->read_pixels();
    }
    // The plain 3D view from `eye` toward `at`, without the interface or the rifle's camera.
    std::vector<std::uint8_t> plain_view(const engine::vec3& eye, const engine::vec3& at, float fov) {
        engine::camera* cam = engine::camera::main();
        for (engine::camera* c : w->find_all_of_type<engine::camera>())
            if (c != cam) c->set_enabled(false);
        driver->renderer()->set_canvas(nullptr);
        cam->field_of_view = fov;
        cam->owner().set_position(eye);
        cam->owner().set_rotation(engine::look_rotation(engine::normalize(at - eye)));
        return picture();
    }
    static const std::uint8_t* pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4];
    }

    std::unique_ptr<engine::world> w;
    std::unique_ptr<engine::desktop_driver> driver;
};
