// The offscreen helper behind `--screenshot`: runs frames in its own context and writes the
// last one; the renderer outlives a context and draws again in the next.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/backend/desktop.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_fonts.hpp"
#include "engine/ui/draw_list.hpp"

#include "engine/render/png_file.hpp"

namespace engine {
namespace {

class offscreen : public ::testing::Test {
protected:
    offscreen() {
        w.add_service<input>(w);
        auto& s = render_settings::of(w);
        s.ambient_light = color::white();
        s.sun_color = color::black();
        object& cam = w.create("cam");
        cam.add<camera>().background = {0, 0, 1, 1};
        add_primitive(cam, primitive::box, {0, 0, 5}, vec3::one(), {1, 0, 0, 1});
    }
    world w{5};
};

// The written picture: the red box in the middle of the blue background, right way up.
void expect_box_on_blue(const std::string& path, int want_width, int want_height) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    ASSERT_TRUE(png::read(path, width, height, pixels));
    EXPECT_EQ(width, want_width);
    EXPECT_EQ(height, want_height);
    auto at = [&](int x, int y) { return pixels.data() + (y * width + x) * 4; };
    EXPECT_GT(at(width / 2, height / 2)[0], 200);  // the box in the middle
    EXPECT_LT(at(width / 2, height / 2)[2], 50);
    EXPECT_GT(at(2, 2)[2], 200);  // the background around it
}

TEST_F(offscreen, render_offscreen_writes_the_last_frame_upright) {
    const std::string path = ::testing::TempDir() + "offscreen_shot.png";
    std::remove(path.c_str());
    offscreen_options o;
    o.width = 200;
    o.height = 100;
    o.frames = 3;
    ASSERT_TRUE(render_offscreen(w, path, o));
    EXPECT_EQ(w.time().frame_count(), 3u);
    expect_box_on_blue(path, 200, 100);
}

// A run told to quit steps no more frames, but its picture is still wanted.
TEST_F(offscreen, a_world_asked_to_quit_is_still_drawn) {
    const std::string path = ::testing::TempDir() + "offscreen_quit_shot.png";
    w.request_quit();
    offscreen_options o;
    o.width = 64;
    o.height = 32;
    ASSERT_TRUE(render_offscreen(w, path, o));
    EXPECT_EQ(w.time().frame_count(), 0u);
    expect_box_on_blue(path, 64, 32);
}

TEST_F(offscreen, renderer_draws_again_in_a_new_context) {
    desktop_options o;
    o.width = 64;
    o.height = 64;
    o.offscreen = true;
    o.vsync = false;
    {
        desktop_driver first(w, o);
        ASSERT_TRUE(first.open());
    }
    renderer* r = w.service<renderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->ready());
    EXPECT_GT(measure_text("still measured", 20), 0);
    desktop_driver second(w, o);
    ASSERT_TRUE(second.open());
    EXPECT_EQ(second.renderer(), r);
    ASSERT_TRUE(second.frame(1.0f / 60, false));
    color c = r->read_pixel(32, 32);
    EXPECT_GT(c.r, 0.8f);
}

// A headless run lays its labels out before any picture exists: with the game's fonts held it
// measures as the picture will draw, whichever of the fonts and a picture's renderer goes first.
TEST(text_fonts, measure_as_pictures_draw_before_and_after_a_renderer) {
    const std::string line = "COMMANDER: Leave no one standing.";
    const float rough = measure_text(line, 28);
    float drawn = 0;
    {
        auto fonts = std::make_unique<text_fonts>();
        drawn = measure_text(line, 28);
        EXPECT_GT(std::abs(drawn - rough), 1.0f) << "the real font, not the estimate";
        auto w = std::make_unique<world>(1);
        w->add_service<input>(*w);
        w->create("cam").add<camera>();
        offscreen_options o;
        o.width = 64;
        o.height = 32;
        ASSERT_TRUE(render_offscreen(*w, ::testing::TempDir() + "fonts_shot.png", o));
        EXPECT_FLOAT_EQ(measure_text(line, 28), drawn);
        fonts.reset();  // the fonts go before the world whose renderer came later
        EXPECT_FLOAT_EQ(measure_text(line, 28), drawn) << "the renderer's own atlas measures now";
    }
    EXPECT_FLOAT_EQ(measure_text(line, 28), rough);
}

}  // namespace
}  // namespace engine
