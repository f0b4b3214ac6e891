// The menu's contracts: the CONTRACTS button, the list that opens one contract after another and
// keeps that across a restart of the game, and the briefing that hands the chosen contract on to
// the weapon selection and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/scenes/scenes.hpp"
#include "contracts/contract_list.hpp"
#include "contracts/contract_rules.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/GameManager.hpp"

namespace {

using engine::object;

// Plays the menu in a world with the standard services and the game's scenes, clicking buttons
// found by path and looking at which panels are active. Progress goes through the store in a
// temporary data folder that outlives the world, so dropping the world and starting again on the
// same folder stands for a restart of the game. The chosen contract is held outside the world, in
// GameManager::contract_no, and is cleared after each test.
std::unique_ptr<engine::world> menu_world(const std::string& data_dir) {
    auto w = std::make_unique<engine::world>(7);
    engine::service_options o;
    o.data_dir = data_dir;
    engine::add_standard_services(*w, std::move(o));
    content::register_scenes(*w);
    return w;
}

class contract_menu : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes a unique name over the six X's in place, so dir holds the real folder
        // afterwards.
        dir = (std::filesystem::temp_directory_path() / "sniper-contract-menu-XXXXXX").string();
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        // contract_no is static and outlives the world; without this the next test could start
        // with a contract chosen.
        game::GameManager::contract_no = 0;
        std::filesystem::remove_all(dir);
    }
    // The game started on the data folder, in the menu past the first run's language choice.
    void start_game() {
        w = menu_world(dir);
        engine::store_of(*w).set_int("first_time", 1);
        ASSERT_TRUE(w->scenes().load("main_menu"));
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w->step(1.0f / 60);
    }
    void click(const char* path) {
        object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->active_in_hierarchy()) << path;
        o->get<engine::button>()->click();
        frames(2);
    }
    // A path that does not exist counts as not shown, just like a hidden object.
    bool shown(const char* path) {
        object* o = w->find(path);
        return o && o->active_in_hierarchy();
    }
    std::string dir;
    std::unique_ptr<engine::world> w;
};

TEST_F(contract_menu, the_list_opens_contracts_one_after_another_across_a_restart) {
    start_game();
    ASSERT_TRUE(shown("main_menu_panel")) << "the menu opens on its main panel";
    click("main_menu_panel/contracts_btn");
    EXPECT_TRUE(shown("contracts_panel"));
    EXPECT_FALSE(shown("main_menu_panel"));
    EXPECT_TRUE(shown("contracts_panel/contract_1_slot/contract_1"));
    EXPECT_TRUE(shown("contracts_panel/contract_2_slot/contract_2_locked"));
    EXPECT_FALSE(shown("contracts_panel/contract_2_slot/contract_2"));
    game::contract_rules::record_win(engine::store_of(*w), 1, 100, 3);
    // start_game builds the new world before it lets go of the old one, so without this reset two
    // worlds would be open on one folder.
    w.reset();  // the game ends; its store is on disk

    start_game();
    click("main_menu_panel/contracts_btn");
    EXPECT_TRUE(shown("contracts_panel/contract_2_slot/contract_2"));
    EXPECT_TRUE(shown("contracts_panel/contract_3_slot/contract_3_locked"));
    EXPECT_EQ(w->find("contracts_panel/contract_1_slot/contract_1/stars")->get<engine::text>()->get(), "\u2605\u2605\u2605");
    click("contracts_panel/back_btn");
    EXPECT_TRUE(shown("main_menu_panel"));
}

TEST_F(contract_menu, the_briefing_leads_to_the_weapon_selection_and_back) {
    start_game();
    // Opens contract 2 by writing the store directly, before the list is shown; contract 5 stays
    // locked for the check at the end.
    engine::store_of(*w).set_int(game::contract_rules::unlocked_key, 2);
    click("main_menu_panel/contracts_btn");
    click("contracts_panel/contract_2_slot/contract_2");
    ASSERT_TRUE(shown("contract_briefing_panel"));
    EXPECT_TRUE(shown("contract_target_picture")) << "a named target's briefing shows him";
    // rfind from position 0 looks at the start only, so a result of 0 means the title begins with
    // the contract's number.
    EXPECT_EQ(w->find("contract_briefing_panel/card/title")->get<engine::text>()->get().rfind("2. ", 0), 0u);
    click("contract_briefing_panel/card/start_btn");
    EXPECT_EQ(game::GameManager::contract_no, 2);
    EXPECT_TRUE(shown("Weapon_Selection"));
    EXPECT_FALSE(shown("contract_target_picture"));
    click("Weapon_Selection/back_btn");
    frames(40);  // the loading overlay between panels
    EXPECT_TRUE(shown("contract_briefing_panel"));
    click("contract_briefing_panel/back_btn");
    EXPECT_TRUE(shown("contracts_panel"));
    EXPECT_EQ(game::GameManager::contract_no, 0) << "back in the list nothing is chosen";
    // A locked contract's briefing does not open.
    w->find("contracts_menu")->send(engine::intern("contract_pressed"), 5);
    // The message goes to the menu directly, past the slot's button, so the menu itself has to
    // refuse contract 5 while only 2 are open.
    EXPECT_FALSE(shown("contract_briefing_panel"));
}

}  // namespace
