// The advertising bridge's reward protocol in the real scenes, against a host that records its
// calls and answers when the test says: coin pack one, the double-coins offer, and the host's
// answers granted, declined, twice, late and malformed.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/content/scenes/scene_fixture.hpp"

#include "app/world_state.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "mission/GameManager.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/InGameGUI.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/nec_selection.hpp"
#include "monetisation/purchase_succeeded.hpp"

namespace {

// Each test gets a fresh world with the main menu loaded and 100 coins in the store. Tests act
// through the scene's buttons or the posted host messages, step frames so that these take effect,
// and then read the store, the dialog and the recorded host calls.
class ad_bridge : public ::testing::Test {
protected:
    void SetUp() override {
        auto h = std::make_unique<engine::scripted_host>();
        // Keeps a plain pointer for reading the recorded calls, because ownership moves into the
        // world on the next line.
        host = h.get();
        w = world_with_scenes(std::move(h));
        load("main_menu");
        store().set_int("total_coins", 100);
    }
    void load(std::string_view scene) {
        ASSERT_TRUE(w->scenes().load(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w->step(1.0f / 60);
    }
    engine::progress_store& store() { return engine::store_of(*w); }
    game::AdEmpty& bridge() { return *game::AdEmpty::Instance.get(); }
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->get<engine::button>()->click();
    }
    void answer(std::string_view text) {
        // The message is posted first and a frame is run after it, so its effect can be checked as
        // soon as this returns.
        w->service<engine::host_bridge>()->post_from_host("ReceiveRewardFromAndroid", std::string(text));
        frames(1);
    }
    int reward_requests() const {
        int n = 0;
        // Adds one for each recorded call that has this method and exactly the one argument
        // "Reward". The count runs over the host's whole record, not just the current step.
        for (const auto& c : host->calls()) n += c.method == "ADShowReward" && c.args == std::vector<std::string>{"Reward"};
        return n;
    }
    engine::object* dialog() { return bridge().RewardDialog(); }
    void pack_one() { w->find_of_type<game::main_menu_1>()->nec_panel->get<game::nec_selection>()->buy_coins_pack_one(); }

    std::unique_ptr<engine::world> w;
    engine::scripted_host* host = nullptr;
};

// With AdTag false the pack adds its 5000 coins to the 100 directly. The request shows up in the
// log but never reaches the host.
TEST_F(ad_bridge, without_the_hosts_word_pack_one_pays_at_once_and_shows_nothing) {
    ASSERT_FALSE(bridge().AdTag);
    pack_one();
    EXPECT_EQ(store().get_int("total_coins"), 5100);
    EXPECT_FALSE(dialog()->active_self());
    EXPECT_EQ(reward_requests(), 0);
    EXPECT_TRUE(engine::log_control::contains("ADShowReward:Reward"));
    EXPECT_TRUE(engine::log_control::contains("加金币"));
}

// What the host answers after "Button_Yes", and what the store then holds. A declined video
// leaves the reward waiting, so a later "Reward" still pays it, once.
struct answer_case {
    const char* name;
    std::vector<const char*> answers;
    int coins;
    // An empty string means that no log line is checked for this case.
    const char* log_line;
};

TEST_F(ad_bridge, the_hosts_answers_grant_once_or_nothing) {
    const answer_case cases[] = {
        {"watched", {"Reward"}, 5100, ""},
        {"answered twice", {"Reward", "Reward"}, 5100, "no reward is waiting"},
        {"declined", {"reward_fail"}, 100, ""},
        {"declined, then late", {"reward_fail", "Reward"}, 5100, ""},
        {"empty", {""}, 100, "\"\" grants nothing"},
        {"wrong word", {"Rewarded"}, 100, "\"Rewarded\" grants nothing"},
    };
    w->service<engine::host_bridge>()->post_from_host("SetAdTagToTrue");
    frames(1);
    ASSERT_TRUE(bridge().AdTag);
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.name);
        store().set_int("total_coins", 100);
        bridge().onReward = nullptr;
        engine::log_control::clear();
        pack_one();
        ASSERT_TRUE(dialog()->active_self());
        EXPECT_EQ(bridge().DialogText()->get(), "WATCH AN AD FOR 5000 COINS?");  // the offer in English, the first run's language
        EXPECT_EQ(store().get_int("total_coins"), 100);
        int asked = reward_requests();
        press("CustomCanvas/Panel/RewardDialog/Button_Yes");
        EXPECT_FALSE(dialog()->active_self());
        EXPECT_EQ(reward_requests(), asked + 1);
        EXPECT_EQ(w->time().time_scale(), 0.0f);  // paused until the host answers
        for (const char* a : c.answers) answer(a);
        EXPECT_EQ(store().get_int("total_coins"), c.coins);
        EXPECT_EQ(w->time().time_scale(), 1.0f);
        if (*c.log_line) {
            EXPECT_TRUE(engine::log_control::contains(c.log_line));
        }
    }
}

TEST_F(ad_bridge, no_in_the_dialog_asks_for_no_video_and_grants_nothing) {
    bridge().SetAdTagToTrue();
    pack_one();
    press("CustomCanvas/Panel/RewardDialog/Button_No");
    EXPECT_FALSE(dialog()->active_self());
    EXPECT_EQ(reward_requests(), 0);
    EXPECT_EQ(store().get_int("total_coins"), 100);
    answer("Reward");  // an answer nobody asked for: the offer was left waiting, as on the phone
    EXPECT_EQ(store().get_int("total_coins"), 5100);
}

// A reply gives back the pace the game had when its video was asked for, and never lifts the
// player's pause: under the pause panel nothing moves whatever the host answers, and when.
struct pause_case {
    const char* name;
    bool asked_in_play;   // the video was asked for while the mission played (else: nothing asked)
    bool paused_after;    // the player paused before the reply came
    float scale_after;
};

TEST_F(ad_bridge, a_reply_never_lifts_the_players_pause) {
    const pause_case cases[] = {
        {"asked in play, paused, then the reply", true, true, 0.0f},
        {"paused, a reply nobody asked for", false, true, 0.0f},
        {"asked in play, the reply in play", true, false, 1.0f},
    };
    bridge().SetAdTagToTrue();
    for (const pause_case& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameManager::level_no = 1;
        load("1");
        press("start_panel/start_btn");
        frames(30);
        auto* gui = w->find_of_type<game::InGameGUI>();
        if (c.asked_in_play) {
            game::AdEmpty::offer_reward("offer", [] {});
            press("CustomCanvas/Panel/RewardDialog/Button_Yes");
        }
        if (c.paused_after) press("pause_btn");
        frames(1);
        const double game_time = w->time().time_precise();
        const std::string state = app::world_state_hash(*w);
        answer("Reward");
        frames(30);
        EXPECT_EQ(w->time().time_scale(), c.scale_after);
        if (c.paused_after) {
            EXPECT_EQ(gui->Mode, game::InGameGUI::mode_paused);
            EXPECT_EQ(w->time().time_precise(), game_time) << "the world stood still under the pause panel";
            EXPECT_EQ(app::world_state_hash(*w), state) << "nothing moved, fired or was hurt";
            press("resume_btn");
            EXPECT_EQ(w->time().time_scale(), 1.0f) << "resume gives the game back its pace";
        }
    }
}

// A purchase's coins are paid in either scene, and the scene on the screen is told; a fresh
// store is seeded with advertising not bought.
TEST_F(ad_bridge, a_purchase_pays_its_coins_in_the_menu_and_in_the_mission) {
    EXPECT_EQ(store().get_int("ads_bought", -1), 0);
    EXPECT_TRUE(game::purchase_succeeded::should_show_ads);
    for (const char* scene : {"main_menu", "1"}) {
        SCOPED_TRACE(scene);
        game::GameManager::level_no = 1;
        load(scene);
        store().set_int("total_coins", 100);
        auto* receiver = w->find_of_type<game::purchase_succeeded>();
        ASSERT_NE(receiver, nullptr);
        receiver->set_coins_value(250);
        EXPECT_EQ(store().get_int("total_coins"), 350);
        EXPECT_EQ(receiver->scene_no, std::string_view(scene) == "1" ? 1 : 0);
        EXPECT_FALSE(engine::log_control::contains("Camera not found"));
    }
}

class double_coins_offer : public ad_bridge {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it creates the world that everything below uses.
        ad_bridge::SetUp();
        bridge().SetAdTagToTrue();
        // Set before the scene is loaded, so that the mission starts up with the level number
        // already in place.
        game::GameManager::level_no = 1;
        load("1");
        gui = w->find_of_type<game::InGameGUI>();
        ASSERT_NE(gui, nullptr);
        // A won mission that paid 40 coins, its success panel up.
        store().set_int("total_coins", 140);
        // This is the mission's own pay, not the player's balance. The store's 140 already
        // includes it, so doubling must add 40 once more and end at 180.
        gui->total_coins = 40;
        gui->level_success_panel->set_active(true);
    }
    void ask() {
        press("double_coins_btn");
        press("CustomCanvas/Panel/RewardDialog/Button_Yes");
    }
    game::InGameGUI* gui = nullptr;
};

// The first answer takes the store from 140 to 180 and the panel from 40 to 80; the second finds
// no reward waiting.
TEST_F(double_coins_offer, a_watched_video_pays_the_mission_coins_again_once) {
    ask();
    answer("Reward");
    answer("Reward");
    EXPECT_EQ(store().get_int("total_coins"), 180);
    EXPECT_EQ(gui->double_coins_text->get(), "80");
    EXPECT_TRUE(gui->doubled_panel->active_self());
    EXPECT_EQ(w->find("double_coins_btn"), nullptr);  // hidden once paid
}

// Asking again must not queue a second reward: with two answers that would give 220 instead of
// 180.
TEST_F(double_coins_offer, pressed_twice_before_the_answer_pays_once) {
    ask();
    ask();
    answer("Reward");
    answer("Reward");
    EXPECT_EQ(store().get_int("total_coins"), 180);
}

TEST_F(double_coins_offer, an_answer_after_the_mission_has_gone_pays_into_the_store) {
    ask();
    // Unloads the mission while the reward is still waiting. From here on gui must not be used, so
    // the test reads only the store and the log.
    load("main_menu");
    answer("Reward");
    answer("Reward");
    EXPECT_EQ(store().get_int("total_coins"), 180);
    EXPECT_TRUE(engine::log_control::contains("the mission has gone"));
}

}  // namespace
