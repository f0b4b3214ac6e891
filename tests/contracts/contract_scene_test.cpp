// Contracts in the real mission scene: the named target who gets away or is shot while he
// runs, the clock that runs out and the win inside it; what each end pays and stores.
#include <gtest/gtest.h>

#include "tests/content/scenes/scene_fixture.hpp"

#include "contracts/contract_manager.hpp"
#include "contracts/contract_rules.hpp"
#include "contracts/convoy_controller.hpp"
#include "contracts/convoy_truck.hpp"
#include "contracts/named_target.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/vocabulary.hpp"

namespace {

using engine::object;

// Plays contracts in a loaded mission scene and checks how each one ends. The fixture's play()
// sets the static contract number, loads the scene, presses the start button and notes the coin
// balance. A test then brings the end about by messages, by the static miss count or by the clock,
// and play_to_end() steps frames until the HUD reports it. What was won is read from three places
// that must agree: the HUD, the contract manager and the progress store. The lookups go through
// the live scene, so they are good only after play().
class contract_scene : public scene_world {
protected:
    // The number is static and outlives the fixture's world, so a later test in the same process
    // would otherwise start with this contract still chosen.
    void TearDown() override { game::GameManager::contract_no = 0; }
    // The number has to be set before the load, since the scene picks its level by it: contract 2
    // runs as level 10 with the same load arguments. The coins are read after the start, so
    // payouts are measured against whatever the balance is by then. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void play(int contract) {
        game::GameManager::contract_no = contract;
        load("1", 1);
        ASSERT_NE(manager(), nullptr);
        w->find("start_panel/start_btn")->get<engine::button>()->click();
        frames(10);
        coins_before = store().get_int("total_coins");
    }
    engine::progress_store& store() { return engine::store_of(*w); }
    game::contract_manager* manager() {
        object* o = w->find_with_tag(game::tag::ingamegui);
        return o ? o->get<game::contract_manager>() : nullptr;
    }
    game::InGameGUI* hud() { return w->find_with_tag(game::tag::ingamegui)->get<game::InGameGUI>(); }
    // Needs a manager in the scene, so it is for use after play(). officer() passes a missing
    // target on as null, which the tests assert against first.
    object* target() { return manager()->target.get(); }
    game::named_target* officer() { return target() ? target()->get<game::named_target>() : nullptr; }
    // Frames until the HUD has the mission's end, at most `limit`.
    bool play_to_end(int limit) {
        // The flag is tested before each step, so a mission that has already ended runs none of
        // these frames, only the two below.
        for (int i = 0; i < limit && !hud()->is_game_ended; ++i) frames(1);
        frames(2);
        return hud()->is_game_ended;
    }
    // The failure's enum value is the index into the notes, so the two orders must match; at()
    // throws if a value lies past the end. An unset note counts as not shown, and a note under an
    // inactive parent does too.
    bool note_shown(game::contract_manager::failure why) {
        object* note = manager()->failure_notes.at(static_cast<std::size_t>(why)).get();
        return note && note->active_in_hierarchy();
    }
    int coins_before = 0;
};

TEST_F(contract_scene, the_target_runs_at_the_alarm_and_his_escape_fails_the_contract) {
    play(2);
    ASSERT_NE(officer(), nullptr);
    EXPECT_EQ(game::GameManager::level_no, 10);  // the contract plays by its rules level
    engine::vec3 start = target()->position();
    frames(60);
    // One second without an alarm first, so that the flight below can only be put down to the
    // message.
    EXPECT_FALSE(officer()->fleeing) << "calm until something happens";
    w->send_to_all_tagged(game::tag::enemy_soldier, game::msg::start_shooting);
    frames(60);
    EXPECT_TRUE(officer()->fleeing);
    EXPECT_GT(engine::distance(target()->position(), start), 2.0f);
    // Sixty frames make one second, so this gives him thirty seconds to reach his way out.
    ASSERT_TRUE(play_to_end(60 * 30));
    EXPECT_TRUE(officer()->escaped);
    EXPECT_FALSE(hud()->game_status);
    frames(10);
    EXPECT_TRUE(note_shown(game::contract_manager::failure::target_escaped));
    EXPECT_FALSE(note_shown(game::contract_manager::failure::time_up));
    // Contract 2 was played with only contract 1 open; losing it moves nothing.
    EXPECT_EQ(game::contract_rules::unlocked(store()), 1);
    EXPECT_EQ(store().get_int("total_coins"), coins_before);
    EXPECT_EQ(store().get_int("levels_unlocked"), 1) << "a contract opens no campaign level";
}

TEST_F(contract_scene, the_target_shot_while_he_runs_wins_whatever_else_is_left) {
    play(2);
    ASSERT_NE(officer(), nullptr);
    // The miss is written straight into the static count, with no shot fired; the officer reacts
    // to the count itself.
    game::GameManager::shots_missed = 1;  // the mission's first shot went wide: he runs
    // 45 frames are 0.75 s: enough for him to start running, too short for him to get away. Both
    // are asserted, so the kill below surely hits a running man.
    frames(45);
    ASSERT_TRUE(officer()->fleeing);
    ASSERT_FALSE(officer()->escaped);
    // With more than one soldier standing, his death cannot be the last one, so the win must come
    // from the target alone.
    ASSERT_GT(w->find_all_with_tag(game::tag::enemy_soldier).size(), 1u);
    target()->send(game::msg::damage_is, 10000.0f);
    ASSERT_TRUE(play_to_end(120));
    EXPECT_TRUE(hud()->game_status);
    EXPECT_EQ(store().get_int("total_coins"), coins_before + manager()->reward);
    EXPECT_EQ(hud()->total_coins, manager()->reward);
    // Winning contract 2 opens 3 even though contract 1 was never won here: the count goes from 1
    // straight to 3.
    EXPECT_EQ(game::contract_rules::unlocked(store()), 3);
    EXPECT_EQ(game::contract_rules::stored_stars(store(), 2), manager()->stars_won);
    EXPECT_GE(manager()->stars_won, 1);
    EXPECT_EQ(store().get_int("levels_unlocked"), 1);
    // NEXT on the success panel goes on to the contract just opened.
    frames(70);
    hud()->next_button_pressed();
    EXPECT_EQ(game::GameManager::contract_no, 3);
    // The contract number changes with the press, but the level follows only once the next scene
    // is up, hence up to ten seconds of frames.
    for (int i = 0; i < 600 && game::GameManager::level_no != 16; ++i) frames(1);
    EXPECT_EQ(game::GameManager::level_no, 16) << "contract 3's scene, played by its rules level";
}

TEST_F(contract_scene, the_clock_counts_down_on_the_hud_and_running_out_fails) {
    play(1);
    game::contract_manager& m = *manager();
    ASSERT_GT(m.time_limit, 0);
    ASSERT_TRUE(m.clock_panel.get() && m.clock_panel->active_in_hierarchy());
    EXPECT_EQ(m.clock_label->get(), game::contract_rules::clock_text(m.time_left));
    float before = m.time_left;
    frames(60);
    // Sixty frames take one second off the clock; the tolerance is about three frames.
    EXPECT_NEAR(before - m.time_left, 1.0f, 0.05f);
    // Cuts the wait: half a second is some 30 frames, well inside the limit of 120.
    m.time_left = 0.5f;
    ASSERT_TRUE(play_to_end(120));
    EXPECT_FALSE(hud()->game_status);
    EXPECT_EQ(m.clock_label->get(), "0:00");
    frames(10);
    EXPECT_TRUE(note_shown(game::contract_manager::failure::time_up));
    EXPECT_EQ(game::contract_rules::unlocked(store()), 1);
}

TEST_F(contract_scene, every_soldier_down_inside_the_clock_wins_with_stars_for_the_time_left) {
    play(1);
    game::contract_manager& m = *manager();
    // Every soldier falls as soon as he shows, the waves' too.
    for (int i = 0; i < 1200 && !hud()->is_game_ended; ++i) {
        // Looked up anew each frame, because later waves add soldiers that an earlier list would
        // not hold.
        for (auto h : w->find_all_with_tag(game::tag::enemy_soldier)) w->send(h, game::msg::damage_is, 10000.0f);
        frames(1);
    }
    // Usually the loop above has already seen the end, and this only adds the two settling frames.
    ASSERT_TRUE(play_to_end(10));
    EXPECT_TRUE(hud()->game_status);
    EXPECT_EQ(m.stars_won, 3);  // nearly all the time was left
    EXPECT_EQ(game::contract_rules::unlocked(store()), 2);
    EXPECT_EQ(store().get_int("total_coins"), coins_before + m.reward);
}

game::convoy_controller* convoy_of(game::contract_manager& m) {
    object* o = m.convoy.get();
    return o ? o->get<game::convoy_controller>() : nullptr;
}

TEST_F(contract_scene, the_convoy_destroyed_by_rockets_fails_the_contract) {
    play(4);
    game::convoy_controller* convoy = convoy_of(*manager());
    ASSERT_NE(convoy, nullptr);
    ASSERT_EQ(convoy->trucks.size(), 3u);
    frames(60 * 4);
    const auto* first = convoy->trucks[0]->get<game::convoy_truck>();
    // Measured from the first point of the truck's own route, so it shows movement along the road
    // after four seconds.
    EXPECT_GT(engine::distance(convoy->trucks[0]->position(), first->route[0]), 5.0f) << "the first truck drives";
    // The soldiers' rockets: one in the air at the convoy, then enough to finish it.
    w->find("convoy")->send(game::msg::convoy_hit, 60.0f);
    frames(1);
    // 100 less one hit of 60 leaves 40; the second hit takes more than is left and so ends the
    // contract.
    EXPECT_EQ(manager()->convoy_label->get(), "40%");
    EXPECT_FALSE(hud()->is_game_ended);
    w->find("convoy")->send(game::msg::convoy_hit, 60.0f);
    ASSERT_TRUE(play_to_end(120));
    EXPECT_FALSE(hud()->game_status);
    frames(10);
    EXPECT_TRUE(note_shown(game::contract_manager::failure::convoy_lost));
    EXPECT_EQ(game::contract_rules::unlocked(store()), 1);
}

TEST_F(contract_scene, the_convoy_that_leaves_the_level_wins_and_soldiers_down_alone_do_not) {
    play(4);
    game::convoy_controller* convoy = convoy_of(*manager());
    ASSERT_NE(convoy, nullptr);
    // The soldiers fall as they show, so no rocket flies; the trucks drive on to their exit.
    int frames_to_leave = 0;
    // The bound is four minutes of frames, so a convoy that gets stuck fails the test instead of
    // hanging it.
    for (; frames_to_leave < 60 * 240 && !hud()->is_game_ended; ++frames_to_leave) {
        for (auto h : w->find_all_with_tag(game::tag::enemy_soldier)) w->send(h, game::msg::damage_is, 10000.0f);
        frames(1);
        // Checked once, twenty seconds in: the level is empty of soldiers and the mission must
        // still be running.
        if (frames_to_leave == 60 * 20) {
            EXPECT_TRUE(w->find_all_with_tag(game::tag::enemy_soldier).empty());
            EXPECT_FALSE(hud()->is_game_ended) << "no soldier left is no win while the convoy drives";
        }
    }
    ASSERT_TRUE(play_to_end(10));
    EXPECT_TRUE(convoy->got_through());
    EXPECT_TRUE(hud()->game_status);
    EXPECT_EQ(manager()->stars_won, 3);  // the convoy's whole health
    EXPECT_EQ(game::contract_rules::unlocked(store()), 5) << "contract 4 opens 5";
}

}  // namespace
