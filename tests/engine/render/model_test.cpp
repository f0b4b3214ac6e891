// Materials and the built-in meshes, headless.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_mesh.hpp"
#include "engine/render/primitives.hpp"
#include "engine/render/render_settings.hpp"

namespace engine {
namespace {

TEST(material_values, tint_colour_multiplies_and_copies_are_independent) {
    material m({0.5f, 1, 1, 1});
    // An unset tint reads as white, which leaves the main colour unchanged when multiplied.
    EXPECT_EQ(m.get_color("_TintColor"), color::white());
    m.set_color("_TintColor", {1, 0.5f, 1, 0.25f});
    // Channel by channel: 0.5 * 1, 1 * 0.5, 1 * 1 and alpha 1 * 0.25. The alpha below 1 is what
    // makes the material transparent.
    EXPECT_EQ(m.final_color(), (color{0.5f, 0.5f, 1, 0.25f}));
    EXPECT_TRUE(m.transparent());
    material copy = m;
    copy.set_color("_TintColor", color::white());
    EXPECT_EQ(m.get_color("_TintColor").a, 0.25f);
    m.set_color("_Emission", {0, 1, 0, 1});
    EXPECT_TRUE(m.has_property("_Emission"));
    EXPECT_EQ(m.get_color("_Emission"), (color{0, 1, 0, 1}));
    EXPECT_FALSE(m.has_property("_Nothing"));
}

TEST(material_values, sky_materials_by_preset_and_name) {
    EXPECT_EQ(material::sky("night").sky_kind(), sky_preset::night);
    // An unknown name falls back to the clear noon sky.
    EXPECT_EQ(material::sky("no such sky").sky_kind(), sky_preset::clear_noon);
    world w;
    auto& s = render_settings::of(w);
    EXPECT_EQ(&render_settings::of(w), &s);
    s.set_skybox(material({1, 0, 0, 1}));
    EXPECT_FALSE(s.skybox.has_value()) << "a plain material is not a sky";
    s.set_skybox(material::sky(sky_preset::dusk));
    ASSERT_TRUE(s.skybox.has_value());
    EXPECT_EQ(s.skybox->sky_kind(), sky_preset::dusk);
}

// Back faces are culled, so every triangle must face outward.
TEST(primitive_meshes, triangles_face_outward_and_fit_their_size) {
    // Runs up to the enum's count, so a shape added before that entry is checked as well.
    for (int i = 0; i < static_cast<int>(primitive::count); ++i) {
        auto p = static_cast<primitive>(i);
        SCOPED_TRACE(std::string(primitive_name(p)));
        mesh_data m = build_primitive_mesh(p);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
            // The cross product of two edges points to the side the winding faces; swapping two
            // indices would reverse it.
            vec3 n = cross(b - a, c - a);
            // For the solid shapes, the direction from the origin to the triangle's centre points
            // outward. A plane or quad has no inside, so its stored normal is used.
            vec3 outward = (p == primitive::plane || p == primitive::quad) ? m.normals[m.indices[t]] : (a + b + c) * (1.0f / 3);
            // Strictly greater, so a triangle with no area fails too.
            ASSERT_GT(dot(n, outward), 0) << "triangle " << t / 3;
        }
    }
    // A unit box's corner lies at (0.5, 0.5, 0.5), so its distance is the root of 3 * 0.25, about
    // 0.866.
    EXPECT_NEAR(bounding_radius(build_primitive_mesh(primitive::box)), std::sqrt(0.75f), 1e-4f);
    EXPECT_NEAR(bounding_radius(build_primitive_mesh(primitive::capsule)), 1.0f, 1e-4f);
    EXPECT_NEAR(bounding_radius(build_primitive_mesh(primitive::sphere)), 0.5f, 1e-4f);
}

TEST(model_parts, add_primitive_builds_child_parts_on_templates_too) {
    world w;
    object& model = w.create_template("soldier");
    // Set before the part is added, which is expected to take its parent's layer.
    model.set_layer(8);
    object& head = add_primitive(model, primitive::sphere, {0, 1.7f, 0}, vec3::one() * 0.3f, {1, 0.8f, 0.6f, 1});
    EXPECT_EQ(head.parent(), &model);
    EXPECT_EQ(head.layer(), 8);
    EXPECT_EQ(head.get<mesh_renderer>()->shape, primitive::sphere);
    object& copy = w.instantiate(model);
    // Recolours the copy only; the last check would fail if template and copy shared one material.
    set_model_color(copy, {0, 0, 1, 1});
    auto* part = copy.get_in_children<mesh_renderer>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->material().main_color(), (color{0, 0, 1, 1}));
    EXPECT_EQ(head.get<mesh_renderer>()->material().main_color(), (color{1, 0.8f, 0.6f, 1})) << "the template keeps its colour";
}

}  // namespace
}  // namespace engine
