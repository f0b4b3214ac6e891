#pragma once
// A world with an offscreen GLES window and a camera at the origin looking down +Z. If no
// context can be made the fixture fails the test (it never skips).

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/desktop.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace engine::testing {

class render_fixture : public ::testing::Test {
protected:
    static constexpr int width = 320;
    static constexpr int height = 180;

    void SetUp() override;
    void TearDown() override;

    // Steps one frame and leaves it unpresented, so pixels can be read back.
    void draw();
    color centre() const { return gpu().read_pixel(width / 2, height / 2); }
    renderer& gpu() const { return *driver->renderer(); }
    object& add_box(const vec3& pos, const color& c, float size = 1, int layer = 0);
    // Flat, predictable shading: the material colour is the pixel colour.
    void shade_flat() const;

    std::unique_ptr<world> w;
    std::unique_ptr<desktop_driver> driver;
    object* cam_object = nullptr;
    camera* cam = nullptr;
};

// Channels within `tolerance` of each other.
::testing::AssertionResult colors_near(const color& got, const color& want, float tolerance = 0.06f);

}  // namespace engine::testing
