// The loading screen between two small scenes: the progress it shows frame by frame, the hold
// at "99%", the caption, and the loads it must not leave behind.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/loading_text.hpp"

namespace {

using namespace engine::literals;

// Each scene is a loading panel (hidden) and a marker object named after the scene. The panel's
// caption, percentage and bar sit on an object kept across loads, so the last frame of the old
// scene can still be read in the new one.
class loading_screen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log_control::clear();
        engine::object& display = w.create("display");
        w.keep_on_load(display);
        caption = &w.create("caption", &display).add<engine::text>();
        shown_percentage = &w.create("percentage", &display).add<engine::text>();
        bar = &w.create("bar", &display).add<engine::image>();
        bar->fill_amount = 0;
        for (const char* name : {"from", "to"})
            w.scenes().register_scene(name, name[0] == 'f' ? 0 : 1, [this, name](engine::world& sw) {
                ++built[name];
                sw.create(name);
                engine::object& p = sw.create("loading");
                screen = &p.add<game::loading_text>();
                screen->loading_string = caption;
                screen->percentage_loaded = shown_percentage;
                screen->loading_bar = bar;
                p.set_active(false);
            });
        w.scenes().load("from");
        step();
    }
    void step() { w.step(1.0f / 60); }
    // Shows the panel as a sender does, then asks for the scene.
    void show_and_load(std::string_view scene) {
        screen->owner().set_active(true);
        if (scene.empty()) screen->owner().send("start_loading_loaded"_n);
        else screen->owner().send("start_loading"_n, scene);
    }
    std::string percentage() const { return shown_percentage->get(); }

    engine::world w{1};
    game::loading_text* screen = nullptr;
    engine::text* caption = nullptr;
    engine::text* shown_percentage = nullptr;
    engine::image* bar = nullptr;
    std::map<std::string, int> built;
};

struct shown { std::string percentage; float bar; };

TEST_F(loading_screen, holds_at_ninety_nine_for_fifteen_frames_then_starts_the_scene) {
    w.time().set_time_scale(0);  // the load counts frames, not game time
    show_and_load("to");
    std::vector<shown> frames;
    while (w.scenes().active_name() == "from" && frames.size() < 100) {
        step();
        frames.push_back({percentage(), bar->fill_amount});
    }
    ASSERT_EQ(w.scenes().active_name(), "to");
    // The percentage climbs with the raw progress on the bar, stops at "99%" (not the computed
    // 100) with the bar at 0.98 for 15 frames, then "完成" with a full bar in the frame the
    // scene starts.
    std::vector<std::string> texts;
    int held = 0;
    for (const shown& f : frames) {
        if (texts.empty() || texts.back() != f.percentage) texts.push_back(f.percentage);
        if (f.percentage == "99%") {
            ++held;
            EXPECT_FLOAT_EQ(f.bar, 0.98f);
        } else if (f.percentage != "完成") {
            EXPECT_LE(f.bar, 0.9f);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"", "33%", "66%", "99%", "完成"}));
    EXPECT_EQ(held, 15) << "fifteen frames at 99%";
    EXPECT_FLOAT_EQ(frames.back().bar, 1.0f);
    EXPECT_TRUE(engine::log_control::contains("游戏开始"));
    EXPECT_NE(w.find("to"), nullptr);
    EXPECT_EQ(w.find("from"), nullptr);
}

TEST_F(loading_screen, reloads_the_active_scene) {
    show_and_load({});
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(w.scenes().active_name(), "from");
    EXPECT_EQ(built["from"], 2);
}

TEST_F(loading_screen, the_caption_steps_every_eighth_frame_and_says_when_it_is_done) {
    screen->owner().set_active(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 32; ++i) {
        step();
        if (seen.empty() || seen.back() != caption->get()) seen.push_back(caption->get());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "加载中 .", "加载中 ..", "加载中", "加载中 ."}));
    screen->loaded = true;
    for (int i = 0; i < 8; ++i) step();
    EXPECT_EQ(caption->get(), "等待，加载已完成");
    screen->onlick_next_pressed();
    EXPECT_TRUE(screen->next_pressed);
}

TEST_F(loading_screen, hides_its_objects_each_time_it_is_shown) {
    engine::object& hud = w.create("hud");
    screen->objs = {hud.self(), {}};
    screen->loaded = true;
    screen->owner().set_active(true);
    EXPECT_FALSE(hud.active_self());
    EXPECT_FALSE(screen->loaded);
}

TEST_F(loading_screen, an_unknown_scene_is_logged_and_nothing_changes) {
    show_and_load("nowhere");
    for (int i = 0; i < 30; ++i) step();
    EXPECT_TRUE(engine::log_control::contains("\"nowhere\" is not registered"));
    EXPECT_EQ(w.scenes().active_name(), "from");
}

// A panel hidden in the middle of its load drops it: a later load is not held up behind it.
TEST_F(loading_screen, hiding_the_panel_drops_its_load) {
    show_and_load("to");
    for (int i = 0; i < 6; ++i) step();
    EXPECT_EQ(percentage(), "99%");
    screen->owner().set_active(false);
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(w.scenes().active_name(), "from");
    w.scenes().load("to");
    step();
    EXPECT_EQ(w.scenes().active_name(), "to");
}

}  // namespace
