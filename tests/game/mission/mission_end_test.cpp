// Mission end: the win test's cadence and preconditions, a loss on "player_dead", the 0.4 s
// window before "game_is_ended", and the scoring, coins and unlocks on the HUD.

#include <functional>
#include <limits>
#include <set>

#include "tests/game/mission/mission_fixture.hpp"

namespace mission_test {
namespace {

// Starts from a running HUD with one level unlocked, 5 coins and 2 air strikes; the store checks
// below are figured from these.
class mission_end : public mission_scene {
protected:
    // start_hud steps a frame, so the mode and the stored figures are set after it and replace
    // whatever that frame left.
    void SetUp() override {
        start_hud();
        gui->Mode = game::InGameGUI::mode_playing;
        store().set_int("levels_unlocked", 1);
        store().set_int("total_coins", 5);
        store().set_int("air_strike_count", 2);
    }

    // A bare object: the tag alone makes it count as a living soldier for the win test.
    engine::object& soldier() {
        engine::object& s = w.create("soldier");
        s.set_tag("enemy_soldier");
        return s;
    }

    // Ends the mission directly on the HUD, without the win test or the 0.4 s window, so the
    // effects can be checked on the next line.
    void win_level(int level) {
        gui->level_no = level;
        gui->game_is_ended(true);
    }
};

// With no soldiers and no vehicles to destroy, the waves flag is the one condition unmet during
// the first 30 frames. Six more frames are enough at any phase of the cadence, since any six in a
// row contain one test.
TEST_F(mission_end, win_waits_for_the_last_wave_even_with_no_soldier_alive) {
    steps(30);
    EXPECT_FALSE(gm->is_game_ended());
    game::GameManager::waves_completed = true;
    steps(6);
    EXPECT_TRUE(gm->is_game_ended());
    EXPECT_TRUE(gm->is_game_status);
}

TEST_F(mission_end, win_test_runs_every_sixth_frame) {
    engine::object& last = soldier();
    game::GameManager::waves_completed = true;
    steps(4);  // four frames counted while the soldier lives
    // From here no soldier is alive, yet the fifth frame must not end the mission: the condition
    // holds but the test is not due until the sixth.
    last.set_tag("dead_soldier");
    steps(1);
    EXPECT_FALSE(gm->is_game_ended());
    steps(1);  // the sixth frame
    EXPECT_TRUE(gm->is_game_ended());
}

// Twelve frames span two win tests, and both must refuse while one humvee is left. Reaching 1 of 1
// then lets the next test pass.
TEST_F(mission_end, vehicles_left_keep_the_mission_going) {
    gm->max_heli = 2;
    gm->max_humvee = 1;
    game::GameManager::waves_completed = true;
    game::GameManager::heli_destroyed = 2;
    steps(12);
    EXPECT_FALSE(gm->is_game_ended());
    game::GameManager::humvee_destroyed = 1;
    steps(6);
    EXPECT_TRUE(gm->is_game_ended());
}

// dies_after is counted in seconds from the frame that decides the win; won is the result the HUD
// should end up with.
struct death_row { float dies_after; bool won; };
class death_after_win : public mission_end, public ::testing::WithParamInterface<death_row> {};

// The window is 24 frames long. A death 12 frames in (0.2 s) turns the win into a loss; one 30
// frames in (0.5 s) comes after the result has been sent and changes nothing.
TEST_P(death_after_win, decides_the_result_sent_after_four_tenths_of_a_second) {
    tagged_recorder("voice", "interactive_sound");
    game::GameManager::waves_completed = true;
    steps(6);
    ASSERT_TRUE(gm->is_game_ended());
    run_for(GetParam().dies_after);
    gm->owner().send("player_dead"_n);
    // Another 30 frames, longer than the whole window, so the result has reached the HUD in both
    // rows.
    run_for(0.5f);
    EXPECT_TRUE(gui->is_game_ended);
    EXPECT_EQ(gui->game_status, GetParam().won);
    EXPECT_EQ(recorder::of("play_mission_accomplished").size(), 1u);  // the voice line of the first decision
    // Holds for the row that ends as a loss too: the changed result brings no second voice line.
    EXPECT_TRUE(recorder::of("play_generic_mission_fail").empty());
}
INSTANTIATE_TEST_SUITE_P(timing, death_after_win, ::testing::Values(death_row{0.2f, false}, death_row{0.5f, true}));

// The reverse order of the case above. Sixty frames give the win test about ten turns, with all
// its conditions met, and the loss must stand.
TEST_F(mission_end, a_loss_is_not_turned_into_a_win_by_a_later_win_test) {
    gm->owner().send("player_dead"_n);
    game::GameManager::waves_completed = true;
    run_for(1.0f);
    EXPECT_TRUE(gui->is_game_ended);
    EXPECT_FALSE(gui->game_status);
}

// The humvee and the two helicopters give 5 + 20 = 25. Twelve soldiers add 36, 48 or 60 at 3, 4 or
// 5 coins, making 61, 73 or 85. No total in between may appear, so the rate is drawn once for all
// soldiers, not per soldier; forty seeds are there to meet all three rates.
TEST_F(mission_end, coins_are_five_a_humvee_three_to_five_a_soldier_ten_a_heli) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        w.rng().reseed(seed);
        game::GameManager::soldier_killed = 12;
        game::GameManager::humvee_destroyed = 1;
        game::GameManager::heli_destroyed = 2;
        gui->calculate_scores();
        seen.insert(gui->total_coins);
    }
    EXPECT_EQ(seen, (std::set<int>{61, 73, 85}));
    EXPECT_EQ(gui->infantry_units_killed, 1);
}

// The rate per soldier is random, so the balance and the label are compared with the HUD's own
// total, not a fixed number.
TEST_F(mission_end, a_win_credits_the_coins_and_shows_the_success_panel) {
    game::GameManager::soldier_killed = 12;
    game::GameManager::humvee_destroyed = 1;
    game::GameManager::heli_destroyed = 2;
    win_level(1);
    EXPECT_EQ(store().get_int("total_coins"), 5 + gui->total_coins);
    EXPECT_EQ(gui->game_end_total_coins->get(), std::to_string(gui->total_coins));
    EXPECT_TRUE(gui->level_success_panel->active_self());
    EXPECT_FALSE(gui->ingame_penel->active_self());
    EXPECT_TRUE(engine::log_control::contains("游戏胜利/失败"));
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_playing);
    // The mode is still playing right after the call and changes later; 63 frames are enough for
    // that.
    run_for(1.05f);
    EXPECT_EQ(gui->Mode, game::InGameGUI::mode_ended);
}

TEST_F(mission_end, winning_the_highest_level_unlocks_the_next_and_level_nine_pays_air_strikes_once) {
    store().set_int("levels_unlocked", 9);
    win_level(9);
    // Level 9 was the highest unlocked, so winning it opens 10 and adds three air strikes to the 2
    // from SetUp.
    EXPECT_EQ(store().get_int("levels_unlocked"), 10);
    EXPECT_EQ(store().get_int("air_strike_count"), 5);
    // The same level won again in a later mission.
    gui->is_game_ended = false;
    // game_is_ended acts once until its flag is cleared, hence the reset above. Level 10 is now
    // the highest, so this win of level 9 earns neither an unlock nor air strikes.
    win_level(9);
    EXPECT_EQ(store().get_int("levels_unlocked"), 10);
    EXPECT_EQ(store().get_int("air_strike_count"), 5);
    win_level(4);  // an old level: nothing
    EXPECT_EQ(store().get_int("levels_unlocked"), 10);
}

// Seven kills would be worth at least 21 coins in a win, so a credit made by mistake would show in
// the balance.
TEST_F(mission_end, a_loss_changes_nothing_stored) {
    game::GameManager::soldier_killed = 7;
    engine::log_control::clear();
    gui->level_no = 1;
    gui->game_is_ended(false);
    // A win reported after the loss must not credit coins or swap the panels.
    gui->game_is_ended(true);  // acts once
    EXPECT_EQ(store().get_int("total_coins"), 5);
    EXPECT_EQ(store().get_int("levels_unlocked"), 1);
    EXPECT_EQ(store().get_int("air_strike_count"), 2);
    EXPECT_TRUE(gui->level_fail_panel->active_self());
    EXPECT_FALSE(gui->level_success_panel->active_self());
    EXPECT_EQ(engine::log_control::count_containing("ADShowNative"), 1u);
    EXPECT_EQ(engine::log_control::count_containing("ADShowChaPing"), 0u) << "a loss asks for no interstitial";
}

// The turn counter is static and is put back to 1 by the fixture, which is what makes the first
// end here an even turn.
TEST_F(mission_end, rating_prompt_every_second_end_of_a_run) {
    gui->level_no = 2;
    gui->ads_obj = tagged_recorder("ads", "ads_obj").self();
    gui->check_is_heyzap_avail();  // first end: even turn
    EXPECT_FALSE(gui->should_show_rate_us);
    EXPECT_FALSE(gui->rate_us_panel->active_self());
    EXPECT_EQ(recorder::of("start_ad").size(), 1u);
    gui->check_is_heyzap_avail();  // second end, nothing rated yet
    EXPECT_TRUE(gui->should_show_rate_us);
    EXPECT_EQ(recorder::of("start_ad").size(), 2u);
    gui->level_no = 1;
    gui->check_is_heyzap_avail();  // even turn on level 1: no advert
    EXPECT_EQ(recorder::of("start_ad").size(), 2u);
}

// Every way coins reach the balance saturates at the largest int instead of wrapping negative.
struct coins_row { const char* name; int balance; std::function<void(game::InGameGUI&)> earn; int expected; bool logged; };
class coin_balance : public mission_end, public ::testing::WithParamInterface<coins_row> {};

// With no soldiers the random rate drops out, and three helicopters make a win worth exactly 30
// coins.
TEST_P(coin_balance, saturates_at_the_largest_int_with_one_log_line) {
    constexpr int most = std::numeric_limits<int>::max();
    store().set_int("total_coins", GetParam().balance);
    game::GameManager::soldier_killed = 0;
    game::GameManager::humvee_destroyed = 0;
    game::GameManager::heli_destroyed = 3;  // 30 coins a win
    engine::log_control::clear();
    GetParam().earn(*gui);
    // An expected value of 0 in a row stands for the largest int.
    EXPECT_EQ(store().get_int("total_coins"), GetParam().expected == 0 ? most : GetParam().expected);
    EXPECT_EQ(engine::log_control::count_containing("is past what can be kept"), GetParam().logged ? 1u : 0u);
}
// "win" has room for 10 of its 30 coins, so it is capped and logged; "win_to_the_brim" lands
// exactly on the largest int, which is no overflow and logs nothing. "share" leaves room for 99,
// so it is capped only if sharing pays at least 100. "doubled" has no room even for one coin.
INSTANTIATE_TEST_SUITE_P(
    earnings, coin_balance,
    ::testing::Values(coins_row{"win", std::numeric_limits<int>::max() - 10, [](auto& g) { g.level_no = 1; g.game_is_ended(true); }, 0, true},
                      coins_row{"win_below", 100, [](auto& g) { g.level_no = 1; g.game_is_ended(true); }, 130, false},
                      coins_row{"win_to_the_brim", std::numeric_limits<int>::max() - 30, [](auto& g) { g.level_no = 1; g.game_is_ended(true); }, 0, false},
                      coins_row{"share", std::numeric_limits<int>::max() - 99, [](auto& g) { g.share_add_coins(); }, 0, true},
                      coins_row{"doubled", std::numeric_limits<int>::max(), [](auto& g) { g.total_coins = 1; g.reward_video_add_coins(); }, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One call refreshes both labels, so the end panel's count is right before the mission ends.
TEST_F(mission_end, kills_are_shown_on_the_hud_and_the_end_panel) {
    game::GameManager::soldier_killed = 14;
    gui->update_soldier_killed();
    EXPECT_EQ(gui->enemies_killed_count->get(), "14");
    EXPECT_EQ(gui->game_end_enimies_killed_count->get(), "14");
}

}  // namespace
}  // namespace mission_test
