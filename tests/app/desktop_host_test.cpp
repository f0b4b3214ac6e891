// The desktop host behind the bridge: the reward video panel (played out, or closed early), the
// headless answers (at once, watched or declined), the ad strips, the quit dialog, the pages,
// and what it does with a call it does not know.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop_host.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/backend/standard_services.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "menus/language_changer.hpp"

namespace {

// Stands at the receiving end of the bridge and records what the host sends back, so a test can
// check both the answers and their order.
class host_ear : public engine::behaviour_of<host_ear> {
public:
    static constexpr const char* type_name = "host_ear";
    std::vector<std::string> rewards;
    int ad_tag = 0;
    void reward(std::string_view r) { rewards.emplace_back(r); }
    void tag() { ++ad_tag; }
    // The strings are the names under which messages reach the two members. Each reward text is
    // appended as it comes, repeats included, so a second answer to one call would show up in the
    // list.
    static const engine::message_table& message_table_of() {
        static const engine::message_table t{engine::receive<&host_ear::reward>("ReceiveRewardFromAndroid"),
                                             engine::receive<&host_ear::tag>("SetAdTagToTrue")};
        return t;
    }
};

class desktop_host_fixture : public ::testing::Test {
protected:
    // Builds a fresh world with its host, bridge and receiver, then runs one frame. A second call
    // destroys the earlier world, so all four members are set again here and no object pointer a
    // test took before it may be used afterwards.
    void make(bool interactive) {
        w = std::make_unique<engine::world>(1);
        auto h = std::make_unique<app::desktop_host>(*w, interactive);
        // The raw pointer is taken before ownership moves into the service options. Moving a
        // unique_ptr leaves the object where it is, so the pointer stays good for as long as the
        // services keep the host.
        host = h.get();
        engine::service_options o;
        o.host = std::move(h);
        engine::add_standard_services(*w, std::move(o));
        bridge = w->service<engine::host_bridge>();
        ear = &w->create("bridge").add<host_ear>();
        bridge->set_receiver(ear->owner().self());
        frame();
    }
    void frame(float dt = 1.0f / 60) { w->step(dt); }
    // Time passes in steps of 0.1 s and rounds up to a whole step: 0.25 runs three frames, or 0.3
    // s.
    void seconds(float s) {
        for (float t = 0; t < s; t += 0.1f) frame(0.1f);
    }
    // Presses the button directly, with no touch or layout involved. The path must name an
    // existing object with a button, as neither lookup is checked.
    void click(std::string_view path) { w->find(path)->get<engine::button>()->click(); }

    std::unique_ptr<engine::world> w;
    app::desktop_host* host = nullptr;
    engine::host_bridge* bridge = nullptr;
    host_ear* ear = nullptr;
};

TEST_F(desktop_host_fixture, says_it_can_show_reward_videos_once_the_bridge_is_there) {
    make(false);
    frame();
    // Two frames have run by now, one in make and one here, so a count of 1 also shows that the
    // message is not repeated every frame.
    EXPECT_EQ(ear->ad_tag, 1);
}

TEST_F(desktop_host_fixture, headless_answers_at_the_next_frame_as_watched_or_declined) {
    make(false);
    bridge->call("ADShowReward", {"Reward"});
    // The answer must not arrive inside the call itself; the list stays empty until a frame runs.
    EXPECT_TRUE(ear->rewards.empty());
    frame();
    host->set_reward_answer(app::desktop_host::reward_answer::decline);
    bridge->call("ADShowReward", {"Reward"});
    frame();
    bridge->call("ADShowReward", {});  // malformed: declined, never left unanswered
    frame();
    EXPECT_EQ(ear->rewards, (std::vector<std::string>{"Reward", "reward_fail", "reward_fail"}));
    // The host is still set to decline when the malformed call comes, so its reward_fail looks
    // like the one before. This log line tells the two apart.
    EXPECT_TRUE(engine::log_control::contains("ADShowReward wants one award text"));
}

TEST_F(desktop_host_fixture, the_reward_panel_plays_its_seconds_then_answers) {
    make(true);
    bridge->call("ADShowReward", {"Reward"});
    EXPECT_NE(w->find("desktop_host/reward_video"), nullptr);
    w->time().set_time_scale(0);  // the game waits paused; the video does not
    // The two waits bracket the end of the video, half a second before and half a second after, a
    // margin wider than the 0.1 s step.
    seconds(app::desktop_host::reward_seconds - 0.5f);
    EXPECT_TRUE(ear->rewards.empty());
    EXPECT_TRUE(host->playing_reward());
    seconds(1);
    EXPECT_EQ(ear->rewards, std::vector<std::string>{"Reward"});
    EXPECT_EQ(w->find("desktop_host/reward_video"), nullptr);
}

TEST_F(desktop_host_fixture, closing_the_video_early_drops_the_reward) {
    make(true);
    bridge->call("ADShowReward", {"Reward"});
    seconds(1);
    click("desktop_host/reward_video/close_btn");
    // Waits out the full length after the close, so a late award for the same video would appear
    // as a second entry.
    seconds(app::desktop_host::reward_seconds);
    EXPECT_EQ(ear->rewards, std::vector<std::string>{"reward_fail"});
}

TEST_F(desktop_host_fixture, ad_strips_show_a_caption_take_no_touch_and_go) {
    make(true);
    bridge->call("ADShowNative", {});
    engine::object* strip = w->find("desktop_host/ad_strip");
    ASSERT_NE(strip, nullptr);
    // A strip that was a raycast target could take touches meant for the controls beneath it.
    EXPECT_FALSE(strip->get<engine::image>()->raycast_target);
    EXPECT_EQ(w->find("desktop_host/ad_strip/caption")->get<engine::text>()->get(), "AD: NATIVE");
    seconds(app::desktop_host::placeholder_seconds + 0.2f);
    EXPECT_EQ(w->find("desktop_host/ad_strip"), nullptr);
}

TEST_F(desktop_host_fixture, the_quit_dialog_asks_first) {
    make(true);
    bridge->call("ADShowQuit", {});
    click("desktop_host/quit_dialog/Button_No");
    EXPECT_FALSE(w->quit_requested());
    // The No click ended the first dialog, so the call is made again to get one whose Yes can be
    // pressed.
    bridge->call("ADShowQuit", {});
    click("desktop_host/quit_dialog/Button_Yes");
    EXPECT_TRUE(w->quit_requested());
    // The Yes above belongs to the world destroyed here, so the last check can only pass through a
    // quit asked for in the new one.
    make(false);
    bridge->call("ADShowQuit", {});
    EXPECT_TRUE(w->quit_requested());  // headless: no one to ask
}

// The host's layer reads in the chosen language like the game's own panels.
TEST_F(desktop_host_fixture, its_panels_read_in_the_chosen_language) {
    make(true);
    content::register_scenes(*w);
    // The language number is static and outlives this test's world, so it is saved here and put
    // back on the last line. A failed EXPECT does not leave the function, so the restore is still
    // reached.
    const int before = game::language_changer::language_number;
    engine::store_of(*w).set_int("language_selected", 0);
    game::language_changer::language_number = 0;
    auto caption = [&](std::string_view path) { return w->find(path)->get<engine::text>()->get(); };
    bridge->call("ADShowNative", {});
    bridge->call("ADShowReward", {"Reward"});
    EXPECT_EQ(caption("desktop_host/ad_strip/caption"), "广告：原生");
    EXPECT_EQ(caption("desktop_host/reward_video/title"), "奖励视频");
    EXPECT_EQ(caption("desktop_host/reward_video/close_btn/Text"), "关闭");
    host->close_reward();
    bridge->call("ADShowQuit", {});
    EXPECT_EQ(caption("desktop_host/quit_dialog/question"), "退出游戏？");
    EXPECT_EQ(caption("desktop_host/quit_dialog/Button_Yes/Text"), "是");
    game::language_changer::language_number = before;
}

TEST_F(desktop_host_fixture, pages_open_through_the_address_opener_and_unknown_calls_are_logged) {
    make(false);
    auto* app = w->service<engine::application>();
    bridge->call("YinSiZhengCe", {});
    // make passes no pages to the host, so the addresses expected are those of a default
    // host_pages.
    EXPECT_EQ(app->last_opened(), app::host_pages{}.privacy);
    bridge->call("MoreExciting", {});
    EXPECT_EQ(app->last_opened(), app::host_pages{}.more_games);
    bridge->call("ADShowSomethingElse", {"x"});
    EXPECT_TRUE(engine::log_control::contains("desktop host: no method \"ADShowSomethingElse\""));
    // An unknown call is only logged: it must not produce a reward_fail as a malformed
    // ADShowReward does.
    EXPECT_TRUE(ear->rewards.empty());
}

}  // namespace
