/*
 * Loads the real mission and menu scenes in a headless world and checks the objects, tags and
 * paths found in them, along with the mission's state before and after the start button. Both
 * suite names are aliases of the same fixture, so every test begins with a new world from its
 * SetUp. The fixture's load stores the level number before the scene loads, then steps two frames,
 * so the checks see a scene that has already run. Mission checks that need play to be under way
 * click the start button first and step again.
 */
#include <map>
#include <string>

#include "tests/content/scenes/scene_fixture.hpp"

#include "content/scenes/scene_content.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"

namespace {

// The path must name an object that find returns, so not one inside a panel that is still
// inactive, and it must carry a button. A missing piece is reported with its path.
engine::button& button_at(engine::world& w, std::string_view path) {
    engine::object* o = w.find(path);
    EXPECT_NE(o, nullptr) << path;
    auto* b = o ? o->get<engine::button>() : nullptr;
    EXPECT_NE(b, nullptr) << path;
    return *b;
}

// A missing label comes back as a marker such as "<missing start_panel/level_show_text>", so the
// caller's comparison fails and prints the path.
std::string label_at(engine::world& w, std::string_view path) {
    engine::object* o = w.find(path);
    auto* t = o ? o->get<engine::text>() : nullptr;
    return t ? t->get() : "<missing " + std::string(path) + ">";
}

}  // namespace

using mission_scene = scene_world;
using menu_scene = scene_world;

TEST_F(mission_scene, waits_frozen_behind_the_start_panel_until_start_then_plays_level_one) {
    load("1", 1);
    auto* gui = w->find_with_tag("ingamegui")->get<game::InGameGUI>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_not_started);
    // Time stands still here, yet the click below still takes effect: the interface does not
    // depend on the time scale.
    EXPECT_EQ(w->time().time_scale(), 0.0f);
    EXPECT_EQ(w->find("ingame_penel"), nullptr);  // kept inactive until start
    EXPECT_EQ(label_at(*w, "start_panel/level_show_text"), "1");

    // Level 1 places three riflemen, each on one of the environment's spawn points
    // (standing on the navigation mesh there).
    auto* env = w->find_with_tag("env")->get<game::array_start_pos>();
    ASSERT_NE(env, nullptr);
    auto soldiers = w->find_all_with_tag("enemy_soldier");
    ASSERT_EQ(soldiers.size(), 3u);
    for (const auto& s : soldiers) {
        bool on_spawn = false;
        // One match is enough, since |= keeps an earlier hit; the half metre leaves room for the
        // shift from the spawn point onto the mesh.
        for (const auto& p : env->array_enemy_pos)
            on_spawn |= engine::length(p->position() - s->position()) < 0.5f;
        EXPECT_TRUE(on_spawn) << s->name();
    }
    button_at(*w, "start_panel/start_btn").click();
    frames(3);

    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_playing);
    EXPECT_EQ(w->time().time_scale(), 1.0f);
    EXPECT_EQ(w->find("start_panel"), nullptr);
    EXPECT_EQ(label_at(*w, "ingame_penel/health_value_count"), "100");
    EXPECT_EQ(label_at(*w, "ingame_penel/enemies_killed_count"), "0");

    // Starting the mission neither adds nor removes soldiers: the three counted behind the panel
    // are still there.
    EXPECT_EQ(w->find_all_with_tag("enemy_soldier").size(), 3u);
    // The player stands at the level's start point.
    EXPECT_LT(engine::length(w->find_with_tag("Player")->position() - env->player_start_pos->position()), 0.01f);
}

TEST_F(mission_scene, carries_every_tagged_object_the_mission_looks_for) {
    load("1", 45);
    EXPECT_EQ(label_at(*w, "start_panel/level_show_text"), "45");
    button_at(*w, "start_panel/start_btn").click();
    frames(1);
    for (std::string_view tag : {"ingamegui", "enemy_spawner", "MainCamera", "env", "Player", "store_item_controller",
                                 "ingame_music", "interactive_sound", "dest_pos", "dest_wand", "humvee_spawn_pos",
                                 "humvee_end_pos", "heli_spawn_pos", "heli_dest_pos", "bird_moving_container"})
        EXPECT_NE(w->find_with_tag(tag), nullptr) << tag;
    // 45 is a known level and is kept, unlike the 500 in the next test.
    EXPECT_EQ(game::GameManager::level_no, 45);
}

TEST_F(mission_scene, an_unknown_level_number_plays_level_one) {
    load("1", 500);
    // The load wrote 500 into this shared number, so reading 1 shows that the scene corrected the
    // number itself.
    EXPECT_EQ(game::GameManager::level_no, 1);
}

TEST_F(menu_scene, has_the_named_panels_dialogs_and_thirty_level_buttons) {
    load("main_menu");
    for (std::string_view tag : {"MainCamera", "CustomCanvas", "loadingPanel1", "loadingPanel2"})
        EXPECT_NE(w->find_with_tag(tag), nullptr) << tag;
    for (std::string_view tag : {"loadingPanel1", "loadingPanel2"})
        EXPECT_NE(w->find_with_tag(tag)->find_child("loadingPanel"), nullptr) << tag;
    // Hidden panels: present in the scene, switched on by the menu.
    engine::object* dialogs = w->find_with_tag("CustomCanvas");
    for (std::string_view path : {"Panel/LoopDialog/Button_Yes", "Panel/LoopDialog/Button_No", "Panel/LoopDialog/Text_Dialog",
                                  "Panel/RewardDialog/Button_Yes", "Panel/RewardDialog/Text_Dialog"})
        EXPECT_NE(dialogs->find_child(path), nullptr) << path;
    // The canvas is active, so find reaches it; the panels are looked up with find_child, which
    // also returns inactive children.
    engine::object* canvas = w->find("Canvas");
    for (std::string_view name : {"main_menu_panel/play_btn", "header_panel", "adv_panel", "languages_panel",
                                  "mission_selection_panel", "level_selection_panel", "Weapon_Selection", "store_panel",
                                  "setting_menu_panel", "nec_panel", "loading_panel"})
        EXPECT_NE(canvas->find_child(name), nullptr) << name;
    engine::object* levels = canvas->find_child("level_selection_panel");
    for (int n = 1; n <= 30; ++n) {
        // For n = 7 this is "level_7_slot/level_7", and its locked twin is
        // "level_7_slot/level_7_locked"; both must exist, whichever of them is showing.
        std::string slot = "level_" + std::to_string(n) + "_slot/level_" + std::to_string(n);
        EXPECT_NE(levels->find_child(slot), nullptr) << n;
        EXPECT_NE(levels->find_child(slot + "_locked"), nullptr) << n;
    }
}

// The busiest level of each environment opens with every enemy on a spawn point of his own:
// no two stand inside one another.
TEST_F(mission_scene, the_first_enemies_of_the_busiest_levels_stand_apart) {
    std::map<std::string, std::pair<std::size_t, int>> busiest;  // environment: (enemies, level)
    for (const auto& l : content::scene_content().levels.levels) {
        auto& b = busiest[l.environment];
        // A new entry starts at (0, 0), and only a larger count replaces it, so the first of equal
        // levels stays: counts 9, 12, 12 for levels 3, 5, 8 leave (12, 5).
        if (l.level_elements.size() > b.first) b = {l.level_elements.size(), l.level};
    }
    // Adding or removing an environment in the content means changing this number too.
    ASSERT_EQ(busiest.size(), 8u);
    for (const auto& [env, b] : busiest) {
        int level = b.second;
        SCOPED_TRACE("level " + std::to_string(level) + " (" + env + ")");
        load("1", level);
        // Start is not pressed, so the soldiers are measured where they were placed, before play
        // can move them.
        auto soldiers = w->find_all_with_tag("enemy_soldier");
        // Without a minimum, the pair loop would pass with no soldiers or only one.
        EXPECT_GE(soldiers.size(), 9u);
        for (std::size_t i = 0; i < soldiers.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(engine::length(soldiers[i]->position() - soldiers[j]->position()), 1.0f)
                    << soldiers[i]->name() << " and " << soldiers[j]->name();
    }
}
