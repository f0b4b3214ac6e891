/*
 * Sets up a fresh world and offscreen driver for each test, then steps frames on demand so tests
 * can compare pixels read back. The driver is built on the world, so the world is made first.
 * Boxes added to that world appear from the next draw.
 */
#include "tests/engine/render/render_fixture.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/log.hpp"

namespace engine::testing {

void render_fixture::SetUp() {
    // Messages logged by an earlier test must not satisfy this one's log checks.
    log_control::clear();
    w = std::make_unique<world>(7);
    w->add_service<input>(*w);
    desktop_options o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.offscreen = true;
    driver = std::make_unique<desktop_driver>(*w, o);
    // On failure this returns with cam still null, but w exists, so a derived SetUp can still call
    // shade_flat.
    ASSERT_TRUE(driver->open()) << "no OpenGL ES 3.0 context through SDL's offscreen driver";
    cam_object = &w->create("Main Camera");
    cam_object->set_tag("MainCamera");
    cam = &cam_object->add<camera>();
    cam->background = color::black();
}

void render_fixture::TearDown() {
    // The driver goes first because it was given a reference to the world.
    driver.reset();
    w.reset();
}

// A failed assertion leaves only this function; the calling test runs on.
void render_fixture::draw() { ASSERT_TRUE(driver->frame(1.0f / 60.0f, false)); }

object& render_fixture::add_box(const vec3& pos, const color& c, float size, int layer) {
    object& o = w->create("box");
    o.set_layer(layer);
    o.set_position(pos);
    o.set_local_scale(vec3::one() * size);
    o.add<mesh_renderer>(primitive::box, material(c));
    return o;
}

void render_fixture::shade_flat() const {
    auto& s = render_settings::of(*w);
    s.ambient_light = color::white();
    s.sun_color = color::black();
}

::testing::AssertionResult colors_near(const color& got, const color& want, float tolerance) {
    // Alpha is ignored. With tolerance 0.06, a wanted 0.5 accepts about 0.44 to 0.56; a NaN
    // channel fails.
    bool ok = std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance && std::fabs(got.b - want.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    std::ostringstream s;
    s << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r << ", " << want.g << ", " << want.b << ")";
    return ::testing::AssertionFailure() << s.str();
}

}  // namespace engine::testing
