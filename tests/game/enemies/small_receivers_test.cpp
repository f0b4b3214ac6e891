// The health bar's sizing, the plain destructible target and the spawn-id keepers.

#include <gtest/gtest.h>

#include "enemies/enemy_damage_manager.hpp"
#include "enemies/enemy_properties.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

namespace enemies_test {
namespace {

using small_receivers_test = enemy_scene;

TEST_F(small_receivers_test, health_bar_shrinks_from_its_right_end) {
    struct bar_case { int health; float scale_x; float position_x; };
    // The fill moves left by 1.5 times the lost share: at 25 health the scale is 0.25 and the
    // position -1.5 * 0.75 = -1.125. Health above 100 or below 0 gives the same result as the
    // nearer limit.
    const bar_case cases[] = {
        {100, 1, 0}, {50, 0.5f, -0.75f}, {25, 0.25f, -1.125f}, {0, 0, -1.5f}, {150, 1, 0}, {-20, 0, -1.5f},
    };
    engine::object& soldier = w.create("soldier");
    engine::object& bar = health_bar(soldier);
    // One bar takes all the values in turn, so the step from 0 to 150 also shows that a bar
    // emptied before fills up again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        bar.send("change_health"_n, c.health);
        const engine::object& filled = filled_part(soldier);
        EXPECT_EQ(filled.local_scale(), (engine::vec3{c.scale_x, 1, 1}));
        EXPECT_FLOAT_EQ(filled.local_position().x, c.position_x);
        EXPECT_EQ(filled.local_position().y, 0);
    }
}

TEST_F(small_receivers_test, health_bar_binds_its_image_and_logs_a_missing_fill) {
    engine::object& bar = w.create("bar");
    auto& img = bar.add<engine::image>();
    auto& hb = bar.add<game::health_bar_controller>();
    // The image was added before the controller, and the binding is already there with no frame
    // run in between.
    EXPECT_EQ(hb.fg_image_bar.get(), &img);
    bar.send("change_health"_n, 40);
    EXPECT_TRUE(engine::log_control::contains("no fg_object"));
}

TEST_F(small_receivers_test, plain_target_is_removed_at_zero_without_a_kill) {
    engine::object& crate = w.create("crate");
    crate.set_tag("Enemy");
    auto& target = crate.add<game::enemy_damage_manager>();
    engine::handle h = crate.self();
    // Leaves 39.5 of the starting 100, so the next hit of 39.5 lands exactly on zero, which
    // already counts as destroyed.
    crate.send("damage_is"_n, 60.5f);
    steps(1);
    EXPECT_FLOAT_EQ(target.total_health, 39.5f);
    crate.send("damage_is"_n, 39.5f);
    crate.send("damage_is"_n, 10.0f);  // the same frame: still there, removed once
    // The object may still be read here because removal waits for the step; after it, the handle
    // is the one thing left to ask.
    EXPECT_EQ(crate.tag(), "Enemy");
    steps(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(game::GameManager::soldier_killed, 0);
}

TEST_F(small_receivers_test, spawn_id_is_kept) {
    engine::object& o = w.create("soldier");
    auto& props = o.add<game::enemy_properties>();
    auto& c = o.add<game::enemy_controller>();
    EXPECT_EQ(c.my_pos_id, -1);
    // One message reaches both behaviours on the object, and each stores the id at once, with no
    // frame needed.
    o.send("my_spawn_id"_n, 4);
    EXPECT_EQ(props.my_id, 4);
    EXPECT_EQ(c.my_pos_id, 4);
}

}  // namespace
}  // namespace enemies_test
