// The main menu as a player meets it: the first run, the locks of missions and levels, the road to
// the weapon selection, rifles and upgrades, the item store, and stored values that are not what
// the game wrote.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/content/scenes/scene_fixture.hpp"

#include "audio/GameManager1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "menus/game_data.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/show_values.hpp"
#include "monetisation/AdEmpty.hpp"

namespace {

class menu : public scene_world {
protected:
    void SetUp() override {
        engine::singleton<game::game_data>::set(nullptr);
        game::AdEmpty::Instance = nullptr;
        game::GameManager1::make_weapon_selection = false;
        game::main_menu_1::mission_no = 0;
        engine::log_control::clear();
        w.reset();  // a case of a table starts over in a world of its own
        scene_world::SetUp();
    }
    engine::progress_store& store() { return engine::store_of(*w); }
    bool shown(std::string_view path) const { return w->find(path) != nullptr; }
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path << " is not on the screen";
        ASSERT_NE(o->get<engine::button>(), nullptr) << path;
        o->get<engine::button>()->click();
        frames(1);
    }
    std::string text(std::string_view path) const {
        engine::object* o = w->find(path);
        auto* t = o ? o->get_in_children<engine::text>() : nullptr;
        return t ? t->get() : "<missing " + std::string(path) + ">";
    }
    // A later run: the language is chosen, progress as given.
    void open_menu(int levels_unlocked, int coins = 5) {
        store().set_int("first_time", 1);
        store().set_int("levels_unlocked", levels_unlocked);
        store().set_int("total_coins", coins);
        load("main_menu");
    }
    void to_weapons(int mission = 0, int level = 1) {
        press("main_menu_panel/play_btn");
        press("mission_selection_panel/mission_" + std::to_string(mission + 1) + "_slot/mission_" + std::to_string(mission + 1));
        press("level_" + std::to_string(level));
    }
};

TEST_F(menu, a_fresh_install_shows_the_language_list_alone_then_the_main_menu) {
    load("main_menu");
    EXPECT_TRUE(shown("languages_panel"));
    for (const char* hidden : {"main_menu_panel", "adv_panel", "header_panel"}) EXPECT_FALSE(shown(hidden)) << hidden;
    for (auto [key, value] : {std::pair{"first_time", 1}, {"levels_unlocked", 1}, {"total_coins", 5},
                              {"air_strike_count", 2}, {"medic_pack_count", 2}, {"armour_selected", -1},
                              {"armour_equipped", 0}, {"rate_us_pressed", 0}})
        EXPECT_EQ(store().get_int(key, 99), value) << key;
    press("english_btn");
    EXPECT_FALSE(shown("languages_panel"));
    EXPECT_TRUE(shown("main_menu_panel"));
    EXPECT_EQ(text("header_panel/total_coins"), "5");
    EXPECT_TRUE(shown("Main Camera"));
    EXPECT_NE(w->find_with_tag("env"), nullptr);  // the environment behind the menu
    EXPECT_TRUE(w->service<engine::input>()->keep_awake());
    EXPECT_EQ(w->service<engine::input>()->orientation(), engine::screen_orientation::landscape_left);
}

// Per stored "levels_unlocked": which missions are open, and how many levels each shows open.
TEST_F(menu, missions_and_levels_open_by_the_unlocked_level) {
    struct row {
        int unlocked;
        bool open[3];
        int open_levels[3];
    };
    for (const row& r : {row{1, {true, false, false}, {1, 0, 0}}, row{30, {true, true, false}, {30, 0, 0}},
                         row{31, {true, true, false}, {30, 1, 0}}, row{91, {true, true, true}, {30, 30, 30}},
                         row{10000, {true, true, true}, {30, 30, 30}}}) {
        SCOPED_TRACE(r.unlocked);
        SetUp();
        open_menu(r.unlocked);
        press("main_menu_panel/play_btn");
        for (int m = 0; m < 3; ++m) {
            std::string name = "mission_" + std::to_string(m + 1);
            EXPECT_EQ(shown(name + "_locked"), !r.open[m]) << name;
            if (!r.open[m]) continue;
            press(name);
            int open = 0;
            for (int j = 1; j <= 30; ++j) {
                bool locked = shown("level_" + std::to_string(j) + "_locked");
                EXPECT_EQ(locked, j > r.open_levels[m]) << j;
                if (!locked) {
                    EXPECT_TRUE(shown("level_" + std::to_string(j))) << j;
                }
                open += locked ? 0 : 1;
            }
            EXPECT_EQ(open, r.open_levels[m]) << name;
            press("level_selection_panel/back_btn");
        }
    }
}

TEST_F(menu, the_third_mission_and_its_last_level_give_level_ninety) {
    open_menu(91);
    to_weapons(2, 30);
    EXPECT_EQ(game::GameManager::level_no, 90);
    EXPECT_TRUE(shown("Weapon_Selection"));
    EXPECT_TRUE(shown("loading_holder_1/loadingPanel"));  // the cover stays up a second
    frames(61);
    EXPECT_FALSE(shown("loading_holder_1/loadingPanel"));
    EXPECT_TRUE(engine::log_control::contains("关卡选择"));
}

// Stored star texts, one of them not what the game writes: the header counts every digit, each
// mission's buttons show their own levels' stars, and a bad place reads as no star.
TEST_F(menu, the_header_totals_the_stars_and_each_level_button_shows_its_own) {
    store().set_text("stars_value1", "x3120");
    store().set_text("stars_value2", "-2a3");
    open_menu(40);
    EXPECT_EQ(text("header_panel/total_stars"), "11");
    press("main_menu_panel/play_btn");
    struct row {
        int mission;
        const char* stars[4];  // levels 1 to 4
    };
    for (const row& r : {row{1, {"★★★", "★☆☆", "★★☆", "☆☆☆"}}, row{2, {"★★☆", "☆☆☆", "★★★", "☆☆☆"}}}) {
        press("mission_" + std::to_string(r.mission));
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(text("level_" + std::to_string(j) + "/stars"), r.stars[j - 1]) << r.mission << ", " << j;
        press("level_selection_panel/back_btn");
    }
}

// A rifle bought with coins exactly its price, or one short.
TEST_F(menu, a_rifle_is_bought_with_exactly_its_price_and_chosen_at_once) {
    for (int short_by : {0, 1}) {
        SCOPED_TRACE(short_by);
        SetUp();
        open_menu(1, 400 - short_by);
        to_weapons();
        EXPECT_TRUE(shown("weapon_1/open"));
        press("next_weapon_btn");
        EXPECT_TRUE(shown("weapon_2/locked"));
        EXPECT_EQ(text("weapon_2/locked/price"), "400");
        press("weapon_2/locked/buy_btn");
        bool bought = short_by == 0;
        EXPECT_EQ(store().get_int("weapons_unlocked_2"), bought ? 1 : 0);
        EXPECT_EQ(store().get_int("total_coins"), bought ? 0 : 399);
        EXPECT_EQ(store().get_int("weapon_sel_1"), bought ? 2 : 1);
        EXPECT_EQ(shown("weapon_2/open"), bought);
        EXPECT_EQ(shown("not_enough_coins"), !bought);
    }
}

TEST_F(menu, the_carousel_wraps_both_ways) {
    open_menu(1);
    to_weapons();
    press("prev_btn");
    EXPECT_TRUE(shown("weapon_4"));
    EXPECT_FALSE(shown("weapon_1"));
    press("next_weapon_btn");
    EXPECT_TRUE(shown("weapon_1"));
}

// Clip size 3 (a rifle's first clip) -> 5: the prices 200 and 400 are paid in turn; at the top
// no button, no price.
TEST_F(menu, an_upgrade_track_climbs_to_its_final_level_and_the_rifle_takes_it) {
    open_menu(1, 600);
    to_weapons();
    const std::string track = "weapon_1/open/clipsize_upgrade";
    EXPECT_EQ(text(track + "/price"), "200");
    EXPECT_EQ(store().get_int("weapon_1_clipsize"), game::game_data::first_clip_size);
    for (int level = game::game_data::first_clip_size + 1; level <= 5; ++level) press(track + "/upgrade_btn");
    EXPECT_EQ(store().get_int("weapon_1_clipsize"), 5);
    EXPECT_EQ(store().get_int("total_coins"), 0);
    EXPECT_FALSE(shown(track + "/upgrade_btn"));
    EXPECT_EQ(text(track + "/price"), "");
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(shown(track + "/pip_" + std::to_string(i))) << i;
    EXPECT_EQ(text("header_panel/total_coins"), "0");
    press("weapon_1/open/next_btn");
    EXPECT_TRUE(shown("store_panel"));
    EXPECT_EQ(game::game_data::Instance().ist_clip_size, 5);
    EXPECT_EQ(game::game_data::Instance().zoom, 1);
}

// Medic kits bought with exactly their price, or one short: then the coin packs open and nothing
// is stored. Coins given while the store stays open are spent by the next purchase.
TEST_F(menu, the_store_spends_the_stored_balance_or_opens_the_coin_packs) {
    for (int short_by : {0, 1}) {
        SCOPED_TRACE(short_by);
        SetUp();
        open_menu(1, 40 - short_by);
        to_weapons();
        press("weapon_1/open/next_btn");
        EXPECT_EQ(text("medic_kit_offer/price"), "40");
        press("medic_kit_offer/buy_btn");
        bool bought = short_by == 0;
        EXPECT_EQ(store().get_int("medic_pack_count"), bought ? 3 : 2);
        EXPECT_EQ(store().get_int("total_coins"), bought ? 0 : 39);
        EXPECT_EQ(shown("nec_panel"), !bought);
        EXPECT_TRUE(shown("store_panel"));
    }
    press("nec_panel/ok_btn");
    EXPECT_FALSE(shown("nec_panel"));
    store().set_int("total_coins", 80);  // a coin pack paid while the store is open
    press("armour_offer/buy_btn");
    EXPECT_EQ(store().get_int("total_coins"), 0);
    EXPECT_EQ(store().get_int("armour_equipped"), 1);
    EXPECT_EQ(store().get_int("armour_selected"), 0);
    press("store_panel/play_btn");
    frames(30);
    EXPECT_EQ(w->scenes().active_name(), "1");
}

// Values the game never writes: each is read so that the menu still works.
TEST_F(menu, stored_values_out_of_range_leave_a_working_menu) {
    store().set_int("first_time", 1);
    store().set_int("total_coins", -50);
    store().set_int("levels_unlocked", 0);
    store().set_int("weapon_sel_1", 7);
    load("main_menu");
    EXPECT_EQ(store().get_int("total_coins"), 0);
    EXPECT_EQ(store().get_int("levels_unlocked"), 1);
    to_weapons();
    EXPECT_TRUE(shown("weapon_1/open"));
    EXPECT_TRUE(engine::log_control::contains("the stored rifle 7 is none of the rifles"));
    // A price label that is not a number buys nothing.
    store().set_int("total_coins", 5000);
    press("next_weapon_btn");
    w->find("weapon_2/locked/price")->get<engine::text>()->set("4OO");
    press("weapon_2/locked/buy_btn");
    EXPECT_EQ(store().get_int("weapons_unlocked_2"), 0);
    EXPECT_EQ(store().get_int("total_coins"), 5000);
    EXPECT_TRUE(engine::log_control::contains("the price \"4OO\" is not a whole number of coins"));
}

TEST_F(menu, the_mission_end_can_open_the_menu_on_the_weapon_selection) {
    store().set_int("first_time", 1);
    game::GameManager1::make_weapon_selection = true;
    load("main_menu", 12);
    EXPECT_TRUE(shown("Weapon_Selection"));
    EXPECT_FALSE(shown("main_menu_panel"));
    EXPECT_FALSE(game::GameManager1::make_weapon_selection);
    EXPECT_EQ(game::GameManager::level_no, 12);
}

// The end panel's next button after a mission's last level: the menu opens on its main panel,
// and the next level is the first of the next mission.
TEST_F(menu, next_after_a_missions_last_level_opens_the_main_menu) {
    store().set_int("first_time", 1);
    store().set_int("levels_unlocked", 31);
    load("1", 30);
    w->find_with_tag("ingamegui")->get<game::InGameGUI>()->next_button_pressed();
    frames(30);
    ASSERT_EQ(w->scenes().active_name(), "main_menu");
    EXPECT_TRUE(shown("main_menu_panel"));
    EXPECT_FALSE(shown("Weapon_Selection"));
    EXPECT_EQ(game::GameManager::level_no, 31);
}

// The advertising bridge lives for the whole run: the menu scene loaded again keeps the first one,
// and its loading cover stays up for a second of game time, longer while time stands still.
TEST_F(menu, one_bridge_for_the_run_and_its_cover_waits_for_game_time) {
    open_menu(1);
    load("main_menu");
    EXPECT_TRUE(engine::log_control::contains("销毁自身"));
    EXPECT_EQ(w->find_all_of_type<game::AdEmpty>().size(), 1u);
    w->time().set_time_scale(0);
    press("main_menu_panel/play_btn");
    EXPECT_TRUE(shown("mission_selection_panel"));
    frames(120);
    EXPECT_TRUE(shown("loading_holder_1/loadingPanel"));
    w->time().set_time_scale(1);
    frames(61);
    EXPECT_FALSE(shown("loading_holder_1/loadingPanel"));
}

}  // namespace

namespace {

// One balance on the screen, in the header's place, true the frame after each coin change: a
// rifle bought, an upgrade, an item bought in the store, the coin pack's reward and coins given
// while the store is open; in the mission the store carries the strip itself.
TEST_F(menu, the_one_balance_shown_follows_every_coin_change) {
    auto coin_displays = [&] {
        std::vector<std::string> shown_ones;
        w->for_each_object([&](const engine::object& o) {
            auto* v = o.get<game::show_values>();
            if (v && v->type == game::value_type::coins && o.active_in_hierarchy()) shown_ones.push_back(o.name());
        });
        return shown_ones;
    };
    auto balance = [&](std::string_view where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(coin_displays().size(), 1u);
        return text(where);
    };
    open_menu(1, 1000);
    to_weapons();
    press("next_weapon_btn");
    press("weapon_2/locked/buy_btn");
    EXPECT_EQ(balance("header_panel/total_coins"), "600");
    press("weapon_2/open/clipsize_upgrade/upgrade_btn");
    EXPECT_EQ(balance("header_panel/total_coins"), std::to_string(store().get_int("total_coins")));
    store().set_int("total_coins", 100);
    press("weapon_2/open/next_btn");
    press("medic_kit_offer/buy_btn");
    EXPECT_EQ(balance("header_panel/total_coins"), "60");
    store().set_int("total_coins", 20);  // paid by something else while the store is open
    frames(1);
    EXPECT_EQ(balance("header_panel/total_coins"), "20");
    press("medic_kit_offer/buy_btn");  // short: the coin packs open over the store
    ASSERT_TRUE(shown("nec_panel"));
    press("coin_pack_1/buy_btn");  // no reward videos yet: the reward is granted at once
    EXPECT_EQ(balance("header_panel/total_coins"), "5020");
    load("1");
    w->find_with_tag("ingamegui")->get<game::InGameGUI>()->store_panel->set_active(true);
    frames(1);
    EXPECT_EQ(balance("store_panel/header_strip/total_coins"), "5020");
    press("medic_kit_offer/buy_btn");
    EXPECT_EQ(balance("store_panel/header_strip/total_coins"), "4980");
}

// The rifles on show are drawn by a camera of their own, on only while one is on the screen: not
// over the main menu, all along the weapon screen whichever way the rifles are turned through,
// and off again once the screen is left.
TEST_F(menu, the_exhibit_camera_draws_only_while_a_rifle_is_shown) {
    open_menu(1);
    engine::object* view = w->find("Main Camera/exhibit_camera");
    ASSERT_NE(view, nullptr);
    auto* cam = view->get<engine::camera>();
    EXPECT_FALSE(cam->enabled()) << "over the main menu";
    to_weapons();
    EXPECT_TRUE(cam->enabled()) << "on the weapon screen";
    for (const char* arrow : {"next_weapon_btn", "prev_btn", "prev_btn", "prev_btn", "next_weapon_btn"}) {
        press(std::string("Weapon_Selection/") + arrow);
        EXPECT_TRUE(cam->enabled()) << "after " << arrow;
    }
    press("Weapon_Selection/back_btn");
    frames(70);  // the loading cover
    ASSERT_TRUE(shown("level_selection_panel"));
    EXPECT_FALSE(cam->enabled()) << "back on the level selection";
}

// The balance beside its coin, however many digits: drawn from right of the coin and within its
// place, in the menus' header and in the mission's store alike.
TEST_F(menu, the_balance_reads_clear_of_its_coin_however_long) {
    auto* ui = w->service<engine::ui_system>();
    for (int coins : {5, 100000, 123456789}) {
        SCOPED_TRACE(coins);
        SetUp();
        ui = w->service<engine::ui_system>();
        open_menu(1, coins);
        for (const char* strip : {"header_panel", "store_panel/header_strip"}) {
            if (strip[0] == 's') {
                load("1");
                w->find_with_tag("ingamegui")->get<game::InGameGUI>()->store_panel->set_active(true);
                frames(1);
                ui = w->service<engine::ui_system>();
            }
            engine::object* icon = w->find(std::string(strip) + "/coin_icon");
            ASSERT_NE(icon, nullptr) << strip;
            const engine::screen_rect coin = *ui->screen_rect_of(*icon);
            const auto& drawn = ui->draw_list().commands;
            auto label = std::find_if(drawn.begin(), drawn.end(), [&](const engine::draw_command& c) {
                return c.type == engine::draw_command::kind::text && c.text == std::to_string(coins);
            });
            ASSERT_NE(label, drawn.end()) << strip;
            EXPECT_EQ(label->align, engine::text_align::left) << strip;
            EXPECT_GE(label->rect.x, coin.x + coin.w) << strip;
            EXPECT_LE(engine::measure_text(label->text, label->font_size), label->rect.w + 0.5f) << strip;
        }
    }
}

}  // namespace

namespace {

// The weapon screen's tracks at every level: the price never lies over a pip (nor the caption
// or the button), and it fits its place.
TEST_F(menu, an_upgrade_price_never_covers_the_pips) {
    open_menu(1, 0);
    to_weapons();
    auto* ui = w->service<engine::ui_system>();
    auto overlap = [](const engine::screen_rect& a, const engine::screen_rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    struct track { const char* key; int first, last; } tracks[] = {{"clipsize", 3, 5}, {"damage", 1, 3}, {"zoom", 1, 3}};
    for (const track& t : tracks)
        for (int level = t.first; level <= t.last; ++level) {
            SCOPED_TRACE(std::string(t.key) + " at level " + std::to_string(level));
            store().set_int(std::string("weapon_1_") + t.key, level);
            const std::string row = std::string("weapon_1/open/") + t.key + "_upgrade";
            w->find(row)->set_active(false);
            w->find("weapon_1/open")->find_child(std::string(t.key) + "_upgrade")->set_active(true);
            frames(1);
            engine::object* price = w->find(row + "/price");
            ASSERT_NE(price, nullptr);
            auto price_rect = ui->screen_rect_of(*price);
            ASSERT_TRUE(price_rect);
            const auto* label = price->get<engine::text>();
            EXPECT_LE(engine::measure_text(label->value, label->font_size), price_rect->w);
            for (int i = 1; i <= t.last; ++i)
                for (std::string pip : {"/pip_" + std::to_string(i), "/pip_" + std::to_string(i) + "_off"})
                    if (engine::object* p = w->find(row + pip))
                        EXPECT_FALSE(overlap(*price_rect, *ui->screen_rect_of(*p))) << pip;
            for (const char* other : {"/name", "/upgrade_btn"})
                if (engine::object* o = w->find(row + other)) EXPECT_FALSE(overlap(*price_rect, *ui->screen_rect_of(*o))) << other;
        }
}

}  // namespace
