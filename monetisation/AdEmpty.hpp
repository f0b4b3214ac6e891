#pragma once
// The advertising bridge: one for the whole run, kept across scene loads. It forwards the game's
// ad requests to the host activity, runs the reward protocol (what to grant, the offer dialog,
// the reward video, the host's answer "ReceiveRewardFromAndroid") and offers the menus' loading
// overlay, LoadPanel: a panel change runs under a cover that stays up for one second of game time.
// The rate, more-games and share buttons go out through it too.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/names.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class AdEmpty : public engine::behaviour_of<AdEmpty> {
public:
    static constexpr const char* type_name = "AdEmpty";
    static constexpr float overlay_seconds = 1.0f;
    static constexpr const char* overlay_child = "loadingPanel";
    static constexpr const char* reward_answer = "Reward";

    using action = std::function<void()>;

    static inline engine::ref<AdEmpty> Instance{};

    bool AdTag = false;  // the host can show reward videos: offers go through the dialog
    action onReward;     // cleared once granted
    action onFail;       // kept
    float delayShowTime = 300;
    float loopShowTime = 30;

    void awake() override;

    // Ad requests, on the bridge and as their static twins (which reach the host without one).
    void ADShowKaiPing();
    void ADShowBanner();
    void ADShowNative();
    void ADShowNative_int(int) {}  // the numbered form asks for nothing
    void ADShowNative_IntervalTime();
    void ADShowNative_IntervalNumber();
    void ADShowChaPing() {}  // the mission's failure asks for no interstitial here
    void ADShowQuit();
    void ADShowMobileType();
    void YinSiZhengCe();
    void ADShowMoreExciting() {}  // both forms ask for nothing
    static void ADShowMoreExciting_Static() {}
    void Btn_DisableShowBanner();
    void Btn_EnableShowBanner();
    void Btn_CloseNativeAd();
    void SignoutOnlyAccount();
    static void ADShowKaiPing_Static();
    static void ADShowBanner_Static();
    static void ADShowNative_Static();
    static void ADShowNative_IntervalTime_Static();
    static void ADShowNative_IntervalNumber_Static();
    static void ADShowChaPing_Static();
    static void ADShowQuit_Static();
    static void ADShowMobileType_Static();
    static void YinSiZhengCe_Static();

    // The reward protocol.
    void ShowRewardPanel(std::string_view offer, action on_reward, action on_fail);
    void ShowRewardPanel_offer(std::string_view offer);
    void ADShowReward(std::string_view award);
    void ReceiveRewardFromAndroid(std::string_view result);
    void SetAdTagToTrue();
    void Btn_Yes();
    void Btn_No();
    void Btn_YesLoop();
    void Btn_NoLoop();
    void ShowLoopDialog();
    void UnlockGo(engine::handle target);
    // Through the live bridge; without one the offer is dropped with a log line.
    static void offer_reward(std::string_view offer, action on_reward, action on_fail = {});

    engine::object* LoopDialog();
    engine::object* RewardDialog();
    engine::text* DialogText();
    engine::object* m_Canvas();

    // Shows the child "loadingPanel" of the object tagged `panel_tag`, runs `change` at once and
    // hides the cover a second of game time later.
    void LoadPanel(engine::name_id panel_tag, const std::function<void()>& change);
    // Through the live bridge; without one the action runs at once, with a log line.
    static void load_panel(engine::name_id panel_tag, const std::function<void()>& change);

    // The ways out of the game, for the menus and the HUD: the store page to rate the game, the
    // more-games page and sharing, through the live bridge's addresses and share plug-in; without
    // a bridge, a log line.
    static void rate_the_game();
    static void open_more_games();
    static void share_the_game();
    // Whether the release gate lets advertising be shown yet.
    static bool advertising_released();

    static const engine::message_table& message_table_of();

private:
    engine::handle canvas_, reward_dialog_, loop_dialog_;
    engine::ref<engine::text> dialog_text_;

    engine::object* dialog(engine::handle& cache, std::string_view name, std::string_view yes, std::string_view no);
    void watch_video();
    void ask_for_video(std::string_view award);
    void note_pace();
    void restore_time_scale();
    std::optional<float> scale_at_request;  // the game's pace when the waiting video was asked for
    engine::routine hide_later(engine::handle cover);
};

}  // namespace game
