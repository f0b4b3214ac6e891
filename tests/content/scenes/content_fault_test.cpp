// A level whose data could not be loaded: the mission scene shows the fault instead of a mission
// and leads back to the main menu.
#include <gtest/gtest.h>

#include "content/content_dir.hpp"
#include "content/scenes/content_fault_panel.hpp"
#include "content/scenes/menu_scene.hpp"
#include "content/scenes/scene_content.hpp"
#include "tests/content/content_copy.hpp"
#include "tests/content/scenes/scene_fixture.hpp"

namespace {

class content_fault_scene : public scene_world {
protected:
    void SetUp() override {
        copy.write_raw("enemy_templates.json", "");
        content::set_scene_content_dir(copy.dir());
        scene_world::SetUp();
    }
    void TearDown() override { content::set_scene_content_dir(content::default_content_dir()); }

    content_test::content_copy copy;
};

TEST_F(content_fault_scene, shows_the_fault_naming_the_file_and_no_mission) {
    load("1", 3);
    auto* panel = w->find_of_type<content::content_fault_panel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->faults.empty());
    EXPECT_NE(panel->faults.front().find((copy.dir() / "enemy_templates.json").generic_string()), std::string::npos)
        << panel->faults.front();
    EXPECT_EQ(w->find_with_tag("ingamegui"), nullptr);
    EXPECT_EQ(w->find_with_tag("Player"), nullptr);
    EXPECT_EQ(w->find_with_tag("enemy_spawner"), nullptr);

    panel->go_home();
    frames(2);
    EXPECT_EQ(w->scenes().active_name(), content::menu_scene_name);
}

}  // namespace
