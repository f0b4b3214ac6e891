// A still view is drawn once and its picture kept: every change to what it shows still reaches
// the screen on the frame it is made, and cameras drawn over it see what they should.

#include <functional>

#include "engine/render/directional_light.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::testing {
namespace {

constexpr color red{1, 0, 0, 1};
constexpr color green{0, 1, 0, 1};
constexpr color blue{0, 0, 1, 1};

class kept_view : public render_fixture {
protected:
    void SetUp() override {
        render_fixture::SetUp();
        shade_flat();
    }
    // Frames enough for the view to be kept and shown from the kept copy.
    void draw_still() {
        for (int i = 0; i < 4; ++i) draw();
    }
};

TEST_F(kept_view, a_change_shows_on_the_next_frame) {
    struct change_case {
        const char* name;
        std::function<void(object& box)> make;
        color centre_after;
    };
    const change_case cases[] = {
        {"the box moves away", [](object& b) { b.set_position({3, 0, 5}); }, color::black()},
        {"the box turns blue", [](object& b) { b.get<mesh_renderer>()->material().set_main_color(blue); }, blue},
        {"the box is hidden", [](object& b) { b.set_active(false); }, color::black()},
        {"the camera turns away", [this](object&) { cam_object->set_euler_angles({0, 90, 0}); }, color::black()},
        {"the camera stops seeing its layer", [this](object&) { cam->culling_mask = ~1u; }, color::black()},
        {"the light goes down", [this](object&) { render_settings::of(*w).ambient_light = color::black(); }, color::black()},
        {"a box comes in front", [this](object&) { add_box({0, 0, 3}, green); }, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh window and world for each change
        SetUp();
        object& box = add_box({0, 0, 5}, red);
        draw_still();
        ASSERT_TRUE(colors_near(centre(), red)) << "the kept picture is the view";
        c.make(box);
        draw();
        EXPECT_TRUE(colors_near(centre(), c.centre_after));
        draw_still();
        EXPECT_TRUE(colors_near(centre(), c.centre_after)) << "and stays so once kept again";
    }
}

// A camera over the still view that brings its own depth draws over the kept picture and
// follows its own changes; one that draws into the first camera's depth is hidden behind the
// first camera's nearer boxes, as if nothing were kept.
TEST_F(kept_view, cameras_over_the_still_view) {
    object& over = w->create("exhibit camera");
    auto& exhibit = over.add<camera>();
    exhibit.depth = 1;
    exhibit.culling_mask = 1u << 9;
    cam->culling_mask = camera::all_layers & ~(1u << 9);
    add_box({0, 0, 4}, red);
    object& exhibited = add_box({0, 0, 8}, green, 1, 9);  // behind the red box
    for (camera_clear clear : {camera_clear::depth_only, camera_clear::nothing}) {
        SCOPED_TRACE(clear == camera_clear::nothing ? "into the first camera's depth" : "with its own depth");
        exhibit.clear = clear;
        exhibited.set_position({0, 0, 8});
        draw_still();
        EXPECT_TRUE(colors_near(centre(), clear == camera_clear::nothing ? red : green));
        exhibited.set_position({0, 3, 8});  // out of the view: the red box shows
        draw();
        EXPECT_TRUE(colors_near(centre(), red));
        EXPECT_TRUE(colors_near(gpu().read_pixel(2, 2), color::black()));
    }
}

}  // namespace
}  // namespace engine::testing
