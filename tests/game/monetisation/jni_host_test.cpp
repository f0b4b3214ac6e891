// The phone's JNI host against a real Java VM started in this process: a stand-in activity of the
// same class and methods as the phone's (tests/game/monetisation/java) writes down every call
// that reaches Java. The game's own behaviours make the calls: every advertising request, the
// reward protocol, the share plug-in's three texts. Java answers through the activity's native
// method, from the game thread or a thread of its own, and the game hears it at the next frame
// start, also while paused; a reward answer that never comes grants nothing and blocks nothing.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/content/scenes/scene_fixture.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/java_vm.hpp"
#include "engine/platform/jni_host.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "menus/main_menu_1.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "monetisation/AdEmpty.hpp"
#include "monetisation/AdvertisingSystem.hpp"
#include "monetisation/Share.hpp"
#include "monetisation/host_methods.hpp"
#include "monetisation/links.hpp"
#include "monetisation/nec_selection.hpp"

namespace {

namespace hm = game::host_methods;
const std::string activity(hm::player_class);

void* java() {
    static void* vm = engine::java_vm::start(SNIPER_HOST_JAR, {"-Xrs"});
    return vm;
}

// A control of the stand-in activity.
std::string control(std::string_view method, const std::vector<std::string>& args = {}) {
    return engine::java_vm::call(java(), activity, method, args);
}

// The calls that reached Java since the last look, one a line, each with its thread.
std::vector<std::string> java_calls() {
    std::vector<std::string> out;
    const std::string all = control("takeCalls");
    for (std::size_t at = 0; !all.empty() && at <= all.size();) {
        std::size_t end = std::min(all.find('\n', at), all.size());
        out.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

class jni_host_game : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(java(), nullptr) << "no Java VM for " << SNIPER_HOST_JAR;
        control("install");
        control("answerRewards", {"never"});
        auto h = std::make_unique<engine::jni_host>(java(), hm::jni_names());
        host = h.get();
        ASSERT_TRUE(host->listening());
        w = world_with_scenes(std::move(h));
        load("main_menu");
        store().set_int("total_coins", 100);
        java_calls();
        engine::log_control::clear();
    }
    void TearDown() override { w.reset(); }

    void load(std::string_view scene) {
        game::GameManager::level_no = 1;
        ASSERT_TRUE(w->scenes().load(scene));
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w->step(1.0f / 60);
    }
    void press(std::string_view path) {
        engine::object* o = w->find(path);
        ASSERT_NE(o, nullptr) << path;
        o->get<engine::button>()->click();
    }
    engine::progress_store& store() { return engine::store_of(*w); }
    game::AdEmpty& bridge() { return *game::AdEmpty::Instance.get(); }
    void pack_one() { w->find_of_type<game::main_menu_1>()->nec_panel->get<game::nec_selection>()->buy_coins_pack_one(); }
    // The host says it can show reward videos, and the game hears it.
    void ad_tag_from_java() {
        control("send", {"SetAdTagToTrue", ""});
        frames(1);
        ASSERT_TRUE(bridge().AdTag);
    }

    std::unique_ptr<engine::world> w;
    engine::jni_host* host = nullptr;
};

TEST_F(jni_host_game, every_advertising_request_reaches_the_activity_by_name_on_the_game_thread) {
    struct row { const char* operation; const char* java_call; };
    const row rows[] = {
        {"ADShowKaiPing", "ADShowKaiPing()"},
        {"ADShowBanner", "ADShowBanner()"},
        {"ADShowNative", "ADShowNative()"},
        {"ADShowNative_IntervalTime", "ADShowNative_IntervalTime()"},
        {"ADShowNative_IntervalNumber", "ADShowNative_IntervalNumber()"},
        {"ADShowQuit", "ADShowQuit()"},
        {"ADShowMobileType", "ADShowMobileType()"},
        {"YinSiZhengCe", "YinSiZhengCe()"},
        {"Btn_DisableShowBanner", "DisableShowBanner()"},
        {"Btn_EnableShowBanner", "EnableShowBanner()"},
        {"Btn_CloseNativeAd", "DestroyNativeAd()"},
        {"SignoutOnlyAccount", "SignOutOnlyAccount()"},
        {"ADShowChaPing", nullptr},       // the instance form asks for nothing
        {"ADShowMoreExciting", nullptr},
    };
    std::set<std::string> reached;
    for (const row& r : rows) {
        SCOPED_TRACE(r.operation);
        w->send(bridge().owner(), engine::intern(r.operation));
        const std::vector<std::string> calls = java_calls();
        if (!r.java_call) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], std::string(r.java_call) + " @main");
        reached.insert(calls[0].substr(0, calls[0].find('(')));
    }
    game::AdEmpty::ADShowChaPing_Static();
    game::AdvertisingSystem::ADShowMoreExciting(*w);
    bridge().ADShowReward("Reward");  // without the host's word the game pays itself
    bridge().SetAdTagToTrue();
    bridge().ADShowReward("Reward");
    EXPECT_EQ(java_calls(), (std::vector<std::string>{"ADShowChaPing() @main", "MoreExciting() @main",
                                                      "ADShowReward(Reward) @main"}));
    for (const char* m : {"ADShowChaPing", "MoreExciting", "ADShowReward"}) reached.insert(m);
    std::set<std::string> listed;
    for (const hm::host_method& m : hm::activity_methods) listed.insert(std::string(m.name));
    EXPECT_EQ(reached, listed);
}

// Coin pack one with the host's word: the dialog, "Button_Yes", the video asked of Java, and
// Java's answer heard at the next frame start, never inside the call that asked.
TEST_F(jni_host_game, a_reward_through_the_activity_is_granted_once_at_the_next_frame) {
    // A second "Reward" pays nothing more; after a declined video it pays the waiting offer.
    struct row { const char* answer; int coins, after_second; };
    const row rows[] = {{"at once", 5100, 5100}, {"from a thread", 5100, 5100}, {"fail", 100, 5100}};
    ad_tag_from_java();
    for (const row& r : rows) {
        SCOPED_TRACE(r.answer);
        store().set_int("total_coins", 100);
        control("answerRewards", {r.answer});
        pack_one();
        press("CustomCanvas/Panel/RewardDialog/Button_Yes");
        control("joinAnswer");
        EXPECT_EQ(java_calls(), std::vector<std::string>{"ADShowReward(Reward) @main"});
        EXPECT_EQ(store().get_int("total_coins"), 100);  // the answer waits for the frame
        EXPECT_EQ(w->time().time_scale(), 0.0f);
        frames(1);
        EXPECT_EQ(store().get_int("total_coins"), r.coins);
        EXPECT_EQ(w->time().time_scale(), 1.0f);
        control("send", {"ReceiveRewardFromAndroid", "Reward"});
        frames(1);
        EXPECT_EQ(store().get_int("total_coins"), r.after_second);
        bridge().onReward = nullptr;
    }
}

TEST_F(jni_host_game, a_reward_answer_that_never_comes_grants_nothing_and_blocks_nothing) {
    ad_tag_from_java();
    pack_one();
    press("CustomCanvas/Panel/RewardDialog/Button_Yes");
    frames(600);
    EXPECT_EQ(store().get_int("total_coins"), 100);
    EXPECT_EQ(w->time().time_scale(), 0.0f);  // the game waits for the host, as on the phone
    // The menus still answer, a new offer replaces the old one and its answer pays once.
    pack_one();
    EXPECT_TRUE(bridge().RewardDialog()->active_self());
    control("answerRewards", {"at once"});
    press("CustomCanvas/Panel/RewardDialog/Button_Yes");
    frames(1);
    EXPECT_EQ(java_calls(), (std::vector<std::string>{"ADShowReward(Reward) @main", "ADShowReward(Reward) @main"}));
    EXPECT_EQ(store().get_int("total_coins"), 5100);
    EXPECT_EQ(w->time().time_scale(), 1.0f);
}

TEST_F(jni_host_game, an_answer_from_a_java_thread_during_a_pause_is_heard_at_the_next_frame) {
    load("1");
    press("start_panel/start_btn");
    frames(1);
    press("ingame_penel/pause_btn");
    frames(1);
    auto* hud = w->find_with_tag(engine::intern("ingamegui"))->get<game::InGameGUI>();
    ASSERT_EQ(hud->Mode, game::InGameGUI::mode_paused);
    ASSERT_EQ(w->time().time_scale(), 0.0f);
    ASSERT_FALSE(bridge().AdTag);
    EXPECT_EQ(control("sendFromThread", {"SetAdTagToTrue", ""}), "ad-layer");
    EXPECT_FALSE(bridge().AdTag);  // queued, not heard on the Java thread
    frames(1);
    EXPECT_TRUE(bridge().AdTag);
    EXPECT_EQ(hud->Mode, game::InGameGUI::mode_paused);
    EXPECT_EQ(w->time().time_scale(), 0.0f);
}

TEST_F(jni_host_game, the_share_plugin_gets_its_three_texts_with_the_screen_upright) {
    w->service<engine::application>()->set_platform(engine::platform_kind::android);
    auto* share = bridge().owner().get<game::Share>();
    ASSERT_NE(share, nullptr);
    auto* in = w->service<engine::input>();
    share->share_game();
    frames(1);
    EXPECT_EQ(java_calls(), std::vector<std::string>{"share(" + share->handle_line + "|Real awesome game|Try this game as a challenge " +
                                                     game::links::rate_us_link + ") @main"});
    EXPECT_FALSE(game::links::rate_us_link.empty());
    EXPECT_EQ(in->orientation(), engine::screen_orientation::portrait);
    frames(3);
    EXPECT_EQ(in->orientation(), engine::screen_orientation::landscape_left);
}

// The phone's first frame of the share component looks the plug-in and the running activity up
// in Java; the host answers for any class and public static field, and a missing one is a no.
TEST_F(jni_host_game, the_share_component_finds_the_plugin_and_the_activity_on_its_first_frame) {
    w->service<engine::application>()->set_platform(engine::platform_kind::android);
    struct row { const char* what; bool activity; };
    for (const row& r : {row{"activity running", true}, row{"no activity", false}}) {
        SCOPED_TRACE(r.what);
        control(r.activity ? "install" : "uninstall");
        game::Share::sharePluginClass = game::Share::playerClass = game::Share::currActivity = false;
        engine::log_control::clear();
        w->create("share").add<game::Share>();
        frames(1);
        EXPECT_TRUE(engine::log_control::contains("sharePluginClass is not null"));
        EXPECT_FALSE(engine::log_control::contains("sharePluginClass is null"));
        EXPECT_TRUE(game::Share::sharePluginClass);
        EXPECT_TRUE(game::Share::playerClass);
        EXPECT_EQ(game::Share::currActivity, r.activity);
    }
    EXPECT_FALSE(host->has_class("org/sniper/game/NoSuchPlugin"));
    EXPECT_FALSE(host->has_static_object(activity, "noSuchField"));
    EXPECT_FALSE(host->has_static_object("org/sniper/game/NoSuchPlugin", "currentActivity"));
    EXPECT_TRUE(java_calls().empty()) << "looking calls nothing";
}

// Texts cross whole both ways, also outside Unicode's basic plane, where JNI's own UTF form
// differs; a lone surrogate from Java becomes a replacement mark.
TEST_F(jni_host_game, texts_cross_the_bridge_whole_in_both_directions) {
    EXPECT_EQ(control("units", {"\xe8\xa7\x82 \xf0\x9f\x8e\xaf"}), "89c2 0020 d83c dfaf");
    control("sendUnits", {"ReceiveRewardFromAndroid", "d83c dfaf 89c2 d800"});
    frames(1);
    EXPECT_TRUE(engine::log_control::contains("\"\xf0\x9f\x8e\xaf\xe8\xa7\x82\xef\xbf\xbd\" grants nothing"));
    engine::host_bridge* b = w->service<engine::host_bridge>();
    bridge().SetAdTagToTrue();
    b->call("ADShowReward", {"\xe8\xa7\x82\xf0\x9f\x8e\xaf"});
    EXPECT_EQ(java_calls(), std::vector<std::string>{"ADShowReward(\xe8\xa7\x82\xf0\x9f\x8e\xaf) @main"});
}

// What goes wrong on the Java side is a log line; nothing throws into the game, and the next
// call goes through.
TEST_F(jni_host_game, faults_on_the_java_side_are_log_lines_and_the_next_call_works) {
    engine::host_bridge* b = w->service<engine::host_bridge>();
    struct row {
        const char* what;
        std::function<void()> cause;
        const char* log_line;
    };
    const row rows[] = {
        {"an exception", [] { control("failNext", {"ADShowBanner"}); },
         "host call ADShowBanner failed: java.lang.IllegalStateException: ad layer broke in ADShowBanner"},
        {"no activity", [] { control("uninstall"); }, "host call ADShowBanner: no host activity"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        engine::log_control::clear();
        r.cause();
        b->call("ADShowBanner");
        EXPECT_TRUE(engine::log_control::contains(r.log_line));
        control("install");
        java_calls();
        b->call("ADShowBanner");
        EXPECT_EQ(java_calls(), std::vector<std::string>{"ADShowBanner() @main"});
    }
    struct call_row { const char* method; std::vector<std::string> args; const char* log_line; };
    for (const call_row& r : {call_row{"ADShowSomething", {}, "host method ADShowSomething(0 texts) not found"},
                              call_row{"ADShowReward", {}, "host method ADShowReward(0 texts) not found"},
                              call_row{"ADShowBanner", {"x"}, "host method ADShowBanner(1 text) not found"}}) {
        SCOPED_TRACE(r.method);
        b->call(r.method, r.args);
        b->call(r.method, r.args);  // the miss is remembered, and logged again
        EXPECT_EQ(engine::log_control::lines().size() >= 2, true);
        EXPECT_TRUE(engine::log_control::contains(r.log_line));
    }
    EXPECT_TRUE(java_calls().empty());
}

TEST_F(jni_host_game, a_message_from_java_without_a_name_or_receiver_is_a_log_line) {
    bridge().SetAdTagToTrue();
    pack_one();
    control("answerRewards", {"never"});
    press("CustomCanvas/Panel/RewardDialog/Button_Yes");
    control("sendNullName", {"Reward"});
    control("sendNullArgument", {"ReceiveRewardFromAndroid"});
    control("send", {"NoSuchAnswer", "Reward"});
    frames(1);
    EXPECT_TRUE(engine::log_control::contains("host message with no name dropped (argument \"Reward\")"));
    EXPECT_TRUE(engine::log_control::contains("\"\" grants nothing"));
    EXPECT_TRUE(engine::log_control::contains("NoSuchAnswer"));
    EXPECT_EQ(store().get_int("total_coins"), 100);
    control("send", {"ReceiveRewardFromAndroid", "Reward"});  // the offer still waits for its answer
    frames(1);
    EXPECT_EQ(store().get_int("total_coins"), 5100);
}

TEST(jni_host, without_a_java_vm_every_call_is_a_log_line) {
    engine::jni_host host(nullptr, hm::jni_names());
    EXPECT_FALSE(host.listening());
    engine::log_control::clear();
    host.call("ADShowNative", {});
    EXPECT_TRUE(engine::log_control::contains("host call ADShowNative(0 texts): no Java VM"));
}

}  // namespace
