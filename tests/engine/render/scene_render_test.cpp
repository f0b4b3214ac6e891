// What the 3D passes put on screen: meshes where the camera looks, fog over distance and the
// empty view, cameras drawn in depth order, the overlay, and screenshots.

#include <cstdio>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/render/directional_light.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_assets.hpp"
#include "engine/render/sky_presets.hpp"
#include "engine/ui/draw_list.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::testing {
namespace {

constexpr color red{1, 0, 0, 1};
constexpr color green{0, 1, 0, 1};

class scene_render : public render_fixture {
protected:
    void SetUp() override {
        render_fixture::SetUp();
        shade_flat();
    }
};

struct view_case {
    const char* name;
    vec3 camera_euler;
    vec3 box_position;
};

// The box is in front of the camera whichever way it faces: the view matrix, the projection
// and the face winding (back faces culled) must all agree.
TEST_F(scene_render, box_in_front_of_the_camera_shows_at_the_centre) {
    const view_case cases[] = {
        {"forward", {0, 0, 0}, {0, 0, 5}},
        {"yawed right", {0, 90, 0}, {5, 0, 0}},
        {"turned around", {0, 180, 0}, {0, 0, -5}},
        {"looking down", {90, 0, 0}, {0, -5, 0}},
        {"rolled", {0, 0, 45}, {0, 0, 5}},
    };
    object& box = add_box({}, red);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cam_object->set_euler_angles(c.camera_euler);
        box.set_position(c.box_position);
        draw();
        EXPECT_TRUE(colors_near(centre(), red));
        EXPECT_TRUE(colors_near(gpu().read_pixel(2, 2), color::black())) << "the box fills only the middle";
    }
}

// From inside, a box shows only back faces, which are culled: a wrong winding would show them.
TEST_F(scene_render, back_faces_are_not_drawn) {
    for (primitive p : {primitive::box, primitive::sphere, primitive::cylinder, primitive::capsule}) {
        SCOPED_TRACE(std::string(primitive_name(p)));
        object& shell = add_box({}, red, 20);
        shell.get<mesh_renderer>()->shape = p;
        draw();
        EXPECT_TRUE(colors_near(centre(), color::black()));
        w->destroy(shell);
    }
}

TEST_F(scene_render, lambert_light_brightens_faces_toward_it) {
    auto& s = render_settings::of(*w);
    s.ambient_light = {0.2f, 0.2f, 0.2f, 1};
    add_box({0, 0, 5}, color::white());
    object& sun = w->create("sun");
    auto& light = sun.add<directional_light>();
    light.light_color = color::white();
    sun.set_rotation(look_rotation({0, 0, 1}));   // shining from behind the camera: the face is lit fully
    draw();
    float lit = centre().r;
    sun.set_rotation(look_rotation({0, 0, -1}));  // from behind the box: ambient only
    draw();
    EXPECT_NEAR(lit, 1.0f, 0.05f);
    EXPECT_NEAR(centre().r, 0.2f, 0.05f);
}

TEST_F(scene_render, dense_fog_gives_the_fog_colour_to_far_meshes_and_the_empty_sky) {
    auto& s = render_settings::of(*w);
    s.set_skybox(material::sky(sky_preset::clear_noon));
    s.fog = true;
    s.fog_color = {0.8f, 0.3f, 0.6f, 1};
    s.fog_density = 0.5f;
    draw();
    EXPECT_TRUE(colors_near(centre(), s.fog_color)) << "empty view";
    object& far_box = add_box({0, 0, 60}, green, 10);
    draw();
    EXPECT_TRUE(colors_near(centre(), s.fog_color)) << "distant box";
    s.fog = false;
    draw();
    EXPECT_TRUE(colors_near(centre(), green)) << "no fog";
    far_box.set_active(false);
    draw();
    EXPECT_FALSE(colors_near(centre(), s.fog_color, 0.15f)) << "the sky without fog";
}

// A mesh in view (off the centre) makes the sky come after the opaque meshes.
TEST_F(scene_render, every_sky_preset_draws_a_gradient) {
    cam->far_clip = 1000;
    add_box({3, 0, 5}, red);
    for (int i = 0; i < static_cast<int>(sky_preset::count); ++i) {
        auto p = static_cast<sky_preset>(i);
        SCOPED_TRACE(std::string(sky_preset_name(p)));
        render_settings::of(*w).set_skybox(material::sky(p));
        cam_object->set_euler_angles({-60, 0, 0});  // up toward the zenith
        draw();
        color up = centre();
        cam_object->set_euler_angles({0, 0, 0});    // at the horizon
        draw();
        color horizon = centre();
        EXPECT_FALSE(colors_near(up, horizon, 0.03f));
        EXPECT_FALSE(colors_near(horizon, color::black(), 0.03f));
    }
}

// Through a narrow view (the scope's), the sun's disc keeps a sharp rim and the night's stars
// stay points: neither is magnified out of a baked picture.
TEST_F(scene_render, the_sun_disc_and_the_stars_stay_sharp_at_any_zoom) {
    cam->far_clip = 1000;
    render_settings::of(*w).set_skybox(material::sky(sky_preset::dusk));
    const sky_colors dusk = sky_preset_colors(sky_preset::dusk);
    const vec3 sun = dusk.sun_toward;
    cam_object->set_rotation(look_rotation(sun));
    cam->field_of_view = 5;  // the disc (2 degrees across its radius) fills most of the height
    draw();
    std::vector<float> row;
    for (int x = width / 2; x < width; ++x) row.push_back(gpu().read_pixel(x, height / 2).b);
    // From the disc's colour to the sky's within a few pixels, where the disc's radius is ~70:
    // one step across the rim takes a good share of the whole fall.
    float steepest = 0;
    for (std::size_t i = 1; i < row.size(); ++i) steepest = std::max(steepest, std::fabs(row[i] - row[i - 1]));
    const float fall = std::fabs(row.front() - row.back());
    ASSERT_GT(fall, 0.1f);
    EXPECT_GT(steepest, 0.3f * fall);

    render_settings::of(*w).set_skybox(material::sky(sky_preset::night));
    cam_object->set_euler_angles({-70, 240, 0});  // away from the moon
    int lit = 0, widest = 0;
    for (float fov : {60.0f, 3.0f}) {
        cam->field_of_view = fov;
        draw();
        const std::vector<std::uint8_t> rgba = gpu().read_pixels();  // one read, not one a pixel
        const int sky = rgba[0];
        lit = 0;
        for (int y = 0; y < height; ++y) {
            int run = 0;
            for (int x = 0; x < width; ++x) {
                const bool star = rgba[static_cast<std::size_t>((y * width + x) * 4)] > sky + 64;
                run = star ? run + 1 : 0;
                lit += star;
                widest = std::max(widest, run);
            }
        }
        if (fov > 10) {
            EXPECT_GT(lit, 10) << "stars in the night sky";
        }
    }
    EXPECT_LE(widest, 2) << "a star is a point, even through the scope";
}

// A round shape's sides follow how wide it looks: a far trunk, tall but thin, has fewer than
// a near drum of the same height.
TEST_F(scene_render, round_shapes_thin_on_the_screen_have_fewer_sides) {
    object& root = w->create("round shapes");
    struct { vec3 scale; bool full; } cases[] = {{{0.1f, 8, 0.1f}, false}, {{3, 8, 3}, true}};
    int drawn[2] = {};
    for (int i = 0; i < 2; ++i) {
        object& o = add_primitive(root, primitive::cylinder, {0, 0, 6}, cases[i].scale, red);
        draw();
        drawn[i] = gpu().stats().triangles;
        o.set_active(false);
    }
    EXPECT_LT(drawn[0], drawn[1] / 2) << drawn[0] << " triangles for the thin one, " << drawn[1] << " for the wide one";
}

// A view drawn smaller than its window (as the view benchmark does) clears only its own part.
TEST_F(scene_render, a_smaller_view_leaves_the_rest_of_the_window_alone) {
    cam->background = {0, 0, 1, 1};
    draw();
    cam->background = {1, 0, 0, 1};
    gpu().set_viewport_size(width / 2, height / 2);  // the lower left quarter
    draw();
    gpu().set_viewport_size(width, height);  // pixels are read across the whole window
    EXPECT_TRUE(colors_near(gpu().read_pixel(width - 2, 2), {0, 0, 1, 1})) << "outside the view";
    EXPECT_TRUE(colors_near(gpu().read_pixel(2, height - 2), {1, 0, 0, 1})) << "inside it";
}

TEST_F(scene_render, higher_depth_camera_draws_over_the_lower_one) {
    // The overlay camera is made first: the order of drawing is by depth, not creation.
    object& over = w->create("gun camera");
    auto& gun_cam = over.add<camera>();
    gun_cam.depth = 1;
    gun_cam.clear = camera_clear::depth_only;
    gun_cam.culling_mask = 1u << 9;
    cam->culling_mask = camera::all_layers & ~(1u << 9);
    add_box({0, 0, 4}, red);
    add_box({0, 0, 8}, green, 1, 9);  // behind the red box, but its camera draws later
    draw();
    EXPECT_TRUE(colors_near(centre(), green));
    gun_cam.set_enabled(false);
    draw();
    EXPECT_TRUE(colors_near(centre(), red));
    gun_cam.depth = -1;  // now drawn first, and the main camera clears over it
    gun_cam.set_enabled(true);
    draw();
    EXPECT_TRUE(colors_near(centre(), red));
}

TEST_F(scene_render, culling_mask_and_inactive_objects_hide_meshes) {
    object& box = add_box({0, 0, 5}, red, 1, 3);
    cam->culling_mask = ~(1u << 3);
    draw();
    EXPECT_TRUE(colors_near(centre(), color::black()));
    cam->culling_mask = camera::all_layers;
    box.set_active(false);
    draw();
    EXPECT_TRUE(colors_near(centre(), color::black()));
    box.set_active(true);
    draw();
    EXPECT_TRUE(colors_near(centre(), red));
}

TEST_F(scene_render, tint_colour_and_transparency_blend_over_what_is_behind) {
    add_box({0, 0, 8}, green, 2);
    object& glass = add_box({0, 0, 4}, color::white());
    auto& m = glass.get<mesh_renderer>()->material();
    m.set_color("_TintColor", {1, 0, 0, 0.5f});
    draw();
    EXPECT_TRUE(colors_near(centre(), {0.5f, 0.5f, 0, 1}, 0.08f));
    m.set_color("_TintColor", {1, 0, 0, 1});
    draw();
    EXPECT_TRUE(colors_near(centre(), red));
}

TEST_F(scene_render, named_mesh_and_texture_from_the_assets) {
    auto& assets = render_assets::of(*w);
    ASSERT_TRUE(assets.add_texture("checker", 1, 1, {0, 0, 255, 255}));
    mesh_data tri;
    tri.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    tri.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    tri.uvs = {{0, 0}, {0.5f, 1}, {1, 0}};
    tri.indices = {0, 1, 2};
    ASSERT_TRUE(assets.add_mesh("triangle", tri));
    object& o = add_box({0, 0, 4}, color::white());
    auto* r = o.get<mesh_renderer>();
    r->set_mesh("triangle");
    r->material().set_main_texture("checker");
    draw();
    EXPECT_TRUE(colors_near(centre(), {0, 0, 1, 1}));
    EXPECT_FALSE(assets.add_mesh("broken", {{{0, 0, 0}}, {}, {}, {0, 1, 2}, 0, {}, {}}));
    EXPECT_TRUE(log_control::contains("mesh \"broken\" rejected"));
}

// Stripes a metre apart whatever the box's size: a wider wall shows more of them, not wider ones.
TEST_F(scene_render, tiled_texture_repeats_by_the_shapes_size_in_metres) {
    cam->background = color::white();  // only the stripes are dark
    auto& assets = render_assets::of(*w);
    ASSERT_TRUE(assets.add_tiled_texture("stripes", 2, 2, {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}, 1));
    object& wall = add_box({0, 0, 8}, color::white());
    wall.get<mesh_renderer>()->material().set_main_texture("stripes");
    auto stripes_across = [&](float width_m) {
        wall.set_local_scale({width_m, 3, 0.1f});
        draw();
        int dark_runs = 0;
        bool dark = false;
        for (int x = 0; x < width; ++x) {
            color c = gpu().read_pixel(x, height / 2);
            bool now = c.r < 0.3f;
            dark_runs += now && !dark;
            dark = now;
        }
        return dark_runs;
    };
    EXPECT_NEAR(stripes_across(3), 3, 1);
    EXPECT_NEAR(stripes_across(6), 6, 1);
    EXPECT_FALSE(assets.add_tiled_texture("odd", 3, 2, std::vector<std::uint8_t>(24, 255), 1));
    EXPECT_TRUE(log_control::contains("texture \"odd\" rejected"));
}

// A texture added as its maker costs nothing until something draws it, and is made once; a
// later texture of the same name replaces the maker; a maker of the wrong size is refused.
TEST_F(scene_render, made_texture_is_made_at_its_first_draw_only) {
    auto& assets = render_assets::of(*w);
    int made = 0;
    auto blue = [&made] {
        ++made;
        return std::vector<std::uint8_t>{0, 0, 255, 255};
    };
    ASSERT_TRUE(assets.add_tiled_texture("blue", 1, 1, render_assets::texture_maker(blue), 1));
    ASSERT_TRUE(assets.add_tiled_texture("green", 1, 1, render_assets::texture_maker(blue), 1));
    ASSERT_TRUE(assets.add_texture("green", 1, 1, {0, 255, 0, 255}));
    ASSERT_TRUE(assets.add_tiled_texture("short", 2, 2, render_assets::texture_maker([] { return std::vector<std::uint8_t>(4, 255); }), 1));
    ASSERT_TRUE(assets.add_texture("plain", 1, 1, render_assets::texture_maker(blue)));
    EXPECT_FLOAT_EQ(assets.world_tile(intern("plain")), 0.0f);
    object& o = add_box({0, 0, 4}, color::white());
    o.get<mesh_renderer>()->material().set_main_texture("blue");
    EXPECT_TRUE(assets.has_texture(intern("blue")));
    EXPECT_FLOAT_EQ(assets.world_tile(intern("blue")), 1.0f);
    EXPECT_EQ(made, 0) << "known, not made before a draw";
    draw();
    draw();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(colors_near(centre(), {0, 0, 1, 1}));
    o.get<mesh_renderer>()->material().set_main_texture("green");
    draw();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(colors_near(centre(), green));
    EXPECT_EQ(assets.texture(intern("short")), nullptr);
    EXPECT_TRUE(log_control::contains("texture \"short\" rejected"));
    EXPECT_FALSE(assets.has_texture(intern("short")));
}

// Outside the circle the surround covers every pixel, whether beside the circle's square, above
// it or in its corners; toward the rim it darkens; the canvas after it still reaches the edges;
// a see-through surround lets the view show through it.
TEST_F(scene_render, overlay_darkens_outside_its_circle_only) {
    add_box({0, 0, 3}, red, 4);
    auto& o = render_settings::of(*w).overlay;
    o.enabled = true;
    o.radius = 0.4f;  // 72 px around (160, 90): its square spans x 88..232, y 18..162
    draw_list hud;
    draw_command box;
    box.rect = {0, 0, 10, 10};
    box.tint = {0, 0, 1, 1};
    hud.commands.push_back(box);
    gpu().set_canvas(&hud);
    draw();
    struct spot { const char* where; int x, y; color want; float tolerance; };
    const color blue{0, 0, 1, 1}, dimmed{0.7f, 0, 0, 1};
    for (const spot& s : {spot{"centre", width / 2, height / 2, red, 0.06f}, spot{"beside the square", 40, 120, color::black(), 0.06f},
                          spot{"above the square", width / 2, 8, color::black(), 0.06f}, spot{"a corner of the square", 95, 25, color::black(), 0.06f},
                          spot{"near the rim, inside", width / 2 + 64, height / 2, dimmed, 0.2f},
                          spot{"inside the circle", width / 2 - 54, height / 2, red, 0.5f}, spot{"the canvas at the corner", 4, 4, blue, 0.06f}}) {
        EXPECT_TRUE(colors_near(gpu().read_pixel(s.x, s.y), s.want, s.tolerance)) << s.where;
    }
    o.surround = {0, 0, 0, 0.5f};
    draw();
    for (const auto& [x, y] : {std::pair{40, 120}, std::pair{95, 25}})
        EXPECT_TRUE(colors_near(gpu().read_pixel(x, y), {0.5f, 0, 0, 1}, 0.1f)) << "half the view through at " << x << ", " << y;
    gpu().set_canvas(nullptr);
}

TEST_F(scene_render, screenshot_writes_a_png_of_the_frame) {
    add_box({0, 0, 5}, red);
    draw();
    const std::string path = ::testing::TempDir() + "render_test_shot.png";
    std::remove(path.c_str());
    ASSERT_TRUE(gpu().save_screenshot(path));
    std::ifstream f(path, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    EXPECT_FALSE(gpu().save_screenshot("/nonexistent-dir/x.png"));
    EXPECT_TRUE(log_control::contains("screenshot not written"));
}

// The farther a round shape, the fewer triangles it is drawn with, down to the twelve of its
// bounding box once it is a few pixels across; near, it has all its sides.
TEST_F(scene_render, far_shapes_are_drawn_with_fewer_triangles) {
    object& ball = add_box({}, red, 2);
    ball.get<mesh_renderer>()->shape = primitive::sphere;
    auto drawn_at = [&](float distance) {
        ball.set_position({0, 0, distance});
        draw();
        return gpu().stats().triangles;
    };
    const int near = drawn_at(6), middle = drawn_at(60), far = drawn_at(600);
    EXPECT_GT(near, 200);
    EXPECT_LT(middle, near / 2);
    EXPECT_GT(middle, 12);
    EXPECT_EQ(far, 12);
}

}  // namespace
}  // namespace engine::testing

