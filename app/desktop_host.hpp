#pragma once
// The desktop's host activity: it answers every advertising method the game calls by name. A
// reward video is an in-game panel that plays a few seconds (the player may close it early,
// which drops the reward) and then answers "ReceiveRewardFromAndroid"; banners, native, splash
// and interstitial ads are a labelled strip that takes no touches; the quit dialog asks; the
// privacy and more-games pages open through the platform's address opener. Headless (no player
// to watch), a reward is answered at once, as watched or as declined (the console's `reward`).
// The host says "SetAdTagToTrue" once the bridge is there to hear it.

#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/platform/host_bridge.hpp"

namespace engine {
class world;
class text;
}  // namespace engine

namespace app {

struct host_pages {
    std::string privacy = "https://sniperstrike.example/privacy";
    std::string more_games = "https://play.google.com/store/apps/developer?id=Sniper+Strike+Studio";
};

class desktop_host : public engine::host {
public:
    static constexpr float reward_seconds = 5.0f;       // how long the video plays (real time)
    static constexpr float placeholder_seconds = 3.0f;  // how long an ad strip stays
    static constexpr const char* declined = "reward_fail";

    enum class reward_answer { watch, decline };

    desktop_host(engine::world& w, bool interactive, host_pages pages = {});

    void call(std::string_view method, const std::vector<std::string>& args) override;
    void tick(engine::host_bridge& bridge) override;
    bool sells() const override { return false; }  // no purchase service behind the stand-in

    void set_reward_answer(reward_answer a) { answer_ = a; }
    reward_answer answer() const { return answer_; }
    // The reward panel is up and counting.
    bool playing_reward() const { return reward_left_ > 0; }
    void close_reward();  // the panel's close button: the reward is dropped

    // Every method name the host answers.
    static const std::vector<std::string>& methods();

private:
    engine::world& world_;
    bool interactive_;
    host_pages pages_;
    reward_answer answer_ = reward_answer::watch;
    bool ready_sent_ = false;
    std::vector<std::string> answers_;  // posted at the next tick
    std::string award_;                 // what the playing video answers
    float reward_left_ = 0, strip_left_ = 0;
    engine::handle root_, reward_panel_, strip_, quit_panel_;
    engine::handle countdown_, strip_label_;

    void show_reward(const std::string& award);
    void show_strip(std::string_view caption);
    void ask_quit();
    void open_page(const std::string& address);
    void build_overlay();
    void set_text(engine::handle label, std::string_view value);
};

}  // namespace app
