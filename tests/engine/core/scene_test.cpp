/*
 * Loads scenes through registered build functions and checks when the old one gives way. The
 * fixture registers two scenes by name and index, each creating one tagged root, so looking up a
 * tag tells which scene is live. Loads are requested first and looked at after a world step.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

void build_menu(engine::world& w) { w.create("menu_root").set_tag("menu"); }
void build_mission(engine::world& w) { w.create("mission_root").set_tag("ingamegui"); }

class scenes : public ::testing::Test {
protected:
    void SetUp() override {
        w.scenes().register_scene("main_menu", 0, build_menu);
        w.scenes().register_scene("1", 1, build_mission);
    }
    engine::world w;
};

TEST_F(scenes, held_activation_waits_at_ninety_percent) {
    w.scenes().load("main_menu");
    w.step(0.02f);
    auto keeper = w.create("keeper").self();
    w.keep_on_load(*keeper.get());
    auto op = w.scenes().load_async("1");
    ASSERT_TRUE(op);
    op->allow_activation = false;
    // Twenty steps are enough for the load to settle, so 0.9 is a lasting hold and not a value
    // passed on the way.
    for (int i = 0; i < 20; ++i) w.step(0.02f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    EXPECT_NE(w.find_with_tag("menu"), nullptr);
    op->allow_activation = true;
    w.step(0.02f);
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(w.scenes().active_name(), "1");
    EXPECT_EQ(w.find_with_tag("menu"), nullptr);
    EXPECT_NE(w.find_with_tag("ingamegui"), nullptr);
    EXPECT_TRUE(keeper);  // kept across the load
}

TEST_F(scenes, reload_by_index_and_unknown_names) {
    engine::log_control::clear();
    EXPECT_TRUE(w.scenes().load(1));
    w.step(0.02f);
    // Kept as a handle because the object dies in the reload: the handle then tests false, where a
    // plain reference would dangle.
    auto first = w.find_with_tag("ingamegui")->self();
    w.scenes().reload();
    w.step(0.02f);
    EXPECT_FALSE(first);
    EXPECT_NE(w.find_with_tag("ingamegui"), nullptr);
    EXPECT_FALSE(w.scenes().load("nowhere"));
    EXPECT_TRUE(engine::log_control::contains("scene \"nowhere\" is not registered"));
}

}  // namespace
