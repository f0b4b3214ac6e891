/*
 * Checks how objects are looked up in a world and how positions pass from parent to child. World
 * lookups by tag, name, path or type skip objects that are inactive themselves or through a
 * parent, while a search from a parent still reaches them. A path may start anywhere in the tree,
 * but its parts must be direct parents and children.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "tests/engine/core/probe.hpp"

namespace {

TEST(finds, by_tag_name_path_and_type_see_active_objects_only) {
    engine::world w;
    auto& canvas = w.create("CustomCanvas");
    auto& panel = w.create("Panel", &canvas);
    auto& dialog = w.create("LoopDialog", &panel);
    dialog.add<test::probe>();
    auto& hidden = w.create("hidden");
    hidden.set_tag("Player");
    hidden.set_active(false);
    auto& shown = w.create("shown");
    shown.set_tag("Player");

    EXPECT_EQ(w.find_with_tag("Player"), &shown);
    EXPECT_EQ(w.find_with_tag("player"), nullptr);  // tags compare exactly
    EXPECT_EQ(w.find_all_with_tag("Player").size(), 1u);
    EXPECT_EQ(w.find("CustomCanvas/Panel/LoopDialog"), &dialog);
    EXPECT_EQ(w.find("Panel/LoopDialog"), &dialog);
    EXPECT_EQ(w.find("Other/LoopDialog"), nullptr);
    EXPECT_EQ(canvas.find_child("Panel/LoopDialog"), &dialog);
    EXPECT_EQ(w.find_of_type<test::probe>(), dialog.get<test::probe>());
    // The dialog's own flag is untouched; its inactive parent is enough to hide it from the world
    // lookups.
    panel.set_active(false);
    EXPECT_EQ(w.find("LoopDialog"), nullptr);
    EXPECT_EQ(w.find_of_type<test::probe>(), nullptr);
    EXPECT_EQ(canvas.find_child("Panel/LoopDialog"), &dialog);  // child paths reach inactive children
}

TEST(finds, a_changed_tag_counts_at_once) {
    engine::world w;
    auto& a = w.create("a");
    auto& b = w.create("b");
    a.set_tag("enemy_soldier");
    b.set_tag("enemy_soldier");
    a.set_tag("dead_soldier");
    EXPECT_EQ(w.find_all_with_tag("enemy_soldier").size(), 1u);
    EXPECT_EQ(w.find_all_with_tag("dead_soldier").size(), 1u);
}

TEST(transforms, world_values_follow_parents) {
    engine::world w;
    auto& parent = w.create("p");
    parent.set_position({10, 0, 0});
    parent.set_rotation(engine::euler({0, 90, 0}));
    auto& child = w.create("c", &parent);
    // The parent's quarter turn about y carries local +z to world +x, so the child lands at 10 + 1
    // = 11.
    child.set_local_position({0, 0, 1});
    engine::vec3 p = child.position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Takes a world position, so the parent's offset and turn must be undone when it is stored.
    child.set_position({0, 5, 0});
    EXPECT_NEAR(child.position().y, 5, 1e-5);
    engine::vec3 e = engine::euler_angles(engine::euler({20, 30, 0}));
    EXPECT_NEAR(e.x, 20, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
}

}  // namespace
