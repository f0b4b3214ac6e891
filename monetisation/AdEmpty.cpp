/*
 * Links the game with the host's advertising: buttons and messages come in here, requests go out
 * through AdvertisingSystem, and the host's answer comes back to ReceiveRewardFromAndroid(). A
 * reward offer stores its callbacks first, then either asks for the video at once or opens a
 * dialog whose yes button does so. The answer runs the matching callback and gives the game back
 * the pace noted at the request. This state belongs to the one live bridge in Instance, which
 * awake() sets; until then the static entry points that need a bridge log and drop the request,
 * except load_panel(), which still makes its change.
 */
#include "monetisation/AdEmpty.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"
#include "engine/ui/button.hpp"
#include "menus/language_changer.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/AdvertisingSystem.hpp"
#include "monetisation/Share.hpp"
#include "monetisation/links.hpp"
#include "monetisation/read_date.hpp"

namespace game {

using AS = AdvertisingSystem;

const engine::message_table& AdEmpty::message_table_of() {
    using engine::receive;
    // Built at the first call and kept. The button operations bound in RewardDialog() and
    // LoopDialog() are named by these same spellings, so a renamed entry has to be changed there
    // too.
    static const engine::message_table table{
        receive<&AdEmpty::ADShowKaiPing>("ADShowKaiPing"),
        receive<&AdEmpty::ADShowBanner>("ADShowBanner"),
        receive<&AdEmpty::ADShowNative>("ADShowNative"),
        receive<&AdEmpty::ADShowNative_IntervalTime>("ADShowNative_IntervalTime"),
        receive<&AdEmpty::ADShowNative_IntervalNumber>("ADShowNative_IntervalNumber"),
        receive<&AdEmpty::ADShowChaPing>("ADShowChaPing"),
        receive<&AdEmpty::ADShowQuit>("ADShowQuit"),
        receive<&AdEmpty::ADShowMobileType>("ADShowMobileType"),
        receive<&AdEmpty::YinSiZhengCe>("YinSiZhengCe"),
        receive<&AdEmpty::ADShowMoreExciting>("ADShowMoreExciting"),
        receive<&AdEmpty::Btn_DisableShowBanner>("Btn_DisableShowBanner"),
        receive<&AdEmpty::Btn_EnableShowBanner>("Btn_EnableShowBanner"),
        receive<&AdEmpty::Btn_CloseNativeAd>("Btn_CloseNativeAd"),
        receive<&AdEmpty::SignoutOnlyAccount>("SignoutOnlyAccount"),
        receive<&AdEmpty::ReceiveRewardFromAndroid>(msg::ReceiveRewardFromAndroid),
        receive<&AdEmpty::SetAdTagToTrue>(msg::SetAdTagToTrue),
        receive<&AdEmpty::Btn_Yes>("Btn_Yes"),
        receive<&AdEmpty::Btn_No>("Btn_No"),
        receive<&AdEmpty::Btn_YesLoop>("Btn_YesLoop"),
        receive<&AdEmpty::Btn_NoLoop>("Btn_NoLoop"),
        receive<&AdEmpty::ShowLoopDialog>("ShowLoopDialog"),
        receive<&AdEmpty::UnlockGo>("UnlockGo"),
    };
    return table;
}

// The first bridge to wake stays and survives scene loads. A later copy destroys its own object
// and returns before it can take over Instance or the host's messages.
void AdEmpty::awake() {
    AdEmpty* live = Instance.get();
    if (live && live != this) {
        engine::log_debug("销毁自身");
        w().destroy(owner());
        return;
    }
    engine::log_debug("赋值自身instance");
    Instance = this;
    w().keep_on_load(owner().root());
    // The host's messages are addressed to the bridge.
    if (auto* bridge = w().service<engine::host_bridge>()) bridge->set_receiver(owner().self());
}

// ---- ad requests ------------------------------------------------------------------------------

void AdEmpty::ADShowKaiPing() { AS::ADShowKaiPing(w()); }
void AdEmpty::ADShowBanner() { AS::ADShowBanner(w()); }
void AdEmpty::ADShowNative() { AS::ADShowNative(w()); }
void AdEmpty::ADShowNative_IntervalTime() { AS::ADShowNative_IntervalTime(w()); }
void AdEmpty::ADShowNative_IntervalNumber() { AS::ADShowNative_IntervalNumber(w()); }
void AdEmpty::ADShowQuit() { AS::ADShowQuit(w()); }
void AdEmpty::ADShowMobileType() { AS::ADShowMobileType(w()); }
void AdEmpty::YinSiZhengCe() { AS::YinSiZhengCe(w()); }
void AdEmpty::Btn_DisableShowBanner() { AS::host_call(w(), "DisableShowBanner", "DisableShowBanner"); }
void AdEmpty::Btn_EnableShowBanner() { AS::host_call(w(), "EnableShowBanner", "EnableShowBanner"); }
void AdEmpty::Btn_CloseNativeAd() { AS::host_call(w(), "DestroyNativeAd", "CloseNativeAd"); }
void AdEmpty::SignoutOnlyAccount() { AS::host_call(w(), "SignOutOnlyAccount", {}); }

// The static twins reach the host through the live world; with none there is nobody to show to.
namespace {
// The name serves the log line alone; the request runs at once on the current world or not at all.
void on_live_world(void (*request)(engine::world&), std::string_view name) {
    if (engine::world* live = engine::world::current_or_null()) request(*live);
    else engine::log("AdEmpty: no game running; " + std::string(name) + " is dropped");
}
}  // namespace

void AdEmpty::ADShowKaiPing_Static() { on_live_world(AS::ADShowKaiPing, "ADShowKaiPing"); }
void AdEmpty::ADShowBanner_Static() { on_live_world(AS::ADShowBanner, "ADShowBanner"); }
void AdEmpty::ADShowNative_Static() { on_live_world(AS::ADShowNative, "ADShowNative"); }
void AdEmpty::ADShowNative_IntervalTime_Static() { on_live_world(AS::ADShowNative_IntervalTime, "ADShowNative_IntervalTime"); }
void AdEmpty::ADShowNative_IntervalNumber_Static() {
    on_live_world(AS::ADShowNative_IntervalNumber, "ADShowNative_IntervalNumber");
}
void AdEmpty::ADShowChaPing_Static() { on_live_world(AS::ADShowChaPing, "ADShowChaPing"); }
void AdEmpty::ADShowQuit_Static() { on_live_world(AS::ADShowQuit, "ADShowQuit"); }
void AdEmpty::ADShowMobileType_Static() { on_live_world(AS::ADShowMobileType, "ADShowMobileType"); }
void AdEmpty::YinSiZhengCe_Static() { on_live_world(AS::YinSiZhengCe, "YinSiZhengCe"); }

// ---- the reward protocol ----------------------------------------------------------------------

void AdEmpty::ShowRewardPanel(std::string_view offer, action on_reward, action on_fail) {
    // The waiting reward is kept on the live bridge, because that is where the answer looks for
    // it, even when the call reaches another copy. The same choice is made in the other methods
    // that touch this state.
    AdEmpty* bridge = Instance.get() ? Instance.get() : this;
    if (offer.empty() || !AdTag) {
        bridge->onReward = std::move(on_reward);
        onFail = std::move(on_fail);
        // The callbacks must be in place before this call: while AdTag is false the answer arrives
        // inside it, and a reward stored afterwards would miss it.
        bridge->ADShowReward(reward_answer);
        return;
    }
    if (engine::text* t = DialogText()) t->set(language_changer::in_language(offer));
    if (engine::object* d = RewardDialog()) d->set_active(true);
    bridge->onReward = std::move(on_reward);
    onFail = std::move(on_fail);
}

void AdEmpty::ShowRewardPanel_offer(std::string_view offer) {
    AdEmpty* bridge = Instance.get() ? Instance.get() : this;
    // An empty function still counts as a waiting reward, so the answer is accepted without
    // granting anything and without the "no reward is waiting" log line.
    bridge->onReward = [] {};
    if (!AdTag) {
        ADShowReward(reward_answer);
        return;
    }
    if (engine::text* t = DialogText()) t->set(language_changer::in_language(offer));
    if (engine::object* d = RewardDialog()) d->set_active(true);
}

// Without a bridge neither callback runs, so a caller cannot count on on_fail to learn that the
// offer was dropped.
void AdEmpty::offer_reward(std::string_view offer, action on_reward, action on_fail) {
    AdEmpty* bridge = Instance.get();
    if (!bridge) {
        engine::log("AdEmpty: no advertising bridge; the offer \"" + std::string(offer) + "\" is dropped");
        return;
    }
    bridge->ShowRewardPanel(offer, std::move(on_reward), std::move(on_fail));
}

void AdEmpty::ADShowReward(std::string_view award) {
    note_pace();
    ask_for_video(award);
}

// A video still unanswered keeps the pace from before it: a second request does not take the
// standstill of the first for the game's pace.
void AdEmpty::note_pace() {
    AdEmpty* bridge = Instance.get() ? Instance.get() : this;
    if (!bridge->scale_at_request) bridge->scale_at_request = w().time().time_scale();
}

void AdEmpty::ask_for_video(std::string_view award) {
    // While AdTag is false no video is asked for and the award text is handed back as the answer.
    // With reward_answer that grants the reward immediately, before this method returns.
    if (AdTag) {
        AS::ADShowReward(w(), award);
        return;
    }
    engine::log_debug("ADShowReward:" + std::string(award));
    ReceiveRewardFromAndroid(award);
}

void AdEmpty::ReceiveRewardFromAndroid(std::string_view result) {
    AdEmpty* bridge = Instance.get() ? Instance.get() : this;
    // Failure is tested first and by substring, so a text that merely contains "fail" counts as
    // one; a success must equal reward_answer exactly. Whichever branch is taken, the pace is
    // restored at the end.
    if (result.find("fail") != std::string_view::npos) {
        if (onFail) onFail();
    } else if (result == reward_answer && bridge->onReward) {
        // Moved to a local so that a grant which makes a new offer can store its callback in the
        // emptied slot without overwriting the function being run.
        action grant = std::move(bridge->onReward);
        bridge->onReward = nullptr;  // cleared first: a second answer grants nothing
        grant();
    } else if (result == reward_answer) {
        engine::log("ReceiveRewardFromAndroid: no reward is waiting");
    } else {
        engine::log("ReceiveRewardFromAndroid: \"" + std::string(result) + "\" grants nothing");
    }
    bridge->restore_time_scale();
}

// The pace of the game when the video was asked for comes back, unless the player has paused
// the mission meanwhile: his pause holds until he resumes. A reply nobody asked for changes
// nothing.
void AdEmpty::restore_time_scale() {
    if (!scale_at_request) return;
    const float scale = *scale_at_request;
    // Forgotten before the pause test, so that a reply during a pause also ends this request and
    // the next video notes a pace of its own.
    scale_at_request.reset();
    const InGameGUI* hud = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    if (hud && hud->Mode == InGameGUI::mode_paused) return;
    w().time().set_time_scale(scale);
}

// From here on rewards need the host's answer, and ShowRewardPanel() opens its dialog for an offer
// with a text instead of granting at once.
void AdEmpty::SetAdTagToTrue() { AdTag = true; }

// The game stands still while the video plays.
void AdEmpty::watch_video() {
    note_pace();
    // This has to stand between its neighbours. Noting the pace after it would record 0 and leave
    // the game frozen; asking before it could let an immediate answer restore the pace, only for
    // this line to stop it again. At a pace of 0.5 the order gives 0.5 noted, 0 during the video,
    // 0.5 after the answer.
    w().time().set_time_scale(0);
    ask_for_video(reward_answer);
}

void AdEmpty::Btn_Yes() {
    if (engine::object* d = RewardDialog()) d->set_active(false);
    watch_video();
}

// Declining asks for no video, so neither callback runs and the pace stays as it is.
void AdEmpty::Btn_No() {
    if (engine::object* d = RewardDialog()) d->set_active(false);
}

// The loop dialog's video carries no reward of its own. The empty function replaces a callback
// left over from a declined offer, which this video's answer would otherwise grant.
void AdEmpty::Btn_YesLoop() {
    if (engine::object* d = LoopDialog()) d->set_active(false);
    (Instance.get() ? Instance.get() : this)->onReward = [] {};
    watch_video();
}

void AdEmpty::Btn_NoLoop() {
    if (engine::object* d = LoopDialog()) d->set_active(false);
}

void AdEmpty::ShowLoopDialog() {
    if (w().scenes().active_index() == 0) return;
    AS::ADShowNative(w());
    if (engine::object* d = LoopDialog()) d->set_active(true);
}

// Unlocking means switching the target off. The callback holds a handle and looks the object up
// when the answer comes, since the target may be gone by then.
void AdEmpty::UnlockGo(engine::handle target) {
    ShowRewardPanel("观看广告解锁", [target] {
        if (engine::object* o = target.get()) o->set_active(false);
    }, {});
}

// ---- the bridge's own objects ------------------------------------------------------------------

engine::object* AdEmpty::m_Canvas() {
    // A handle that no longer yields an object leads to a new search, first among the bridge's own
    // children and then by tag. A failed search is not remembered, so the next call tries again.
    if (canvas_.get()) return canvas_.get();
    engine::object* c = owner().find_child("CustomCanvas");
    if (!c) c = w().find_with_tag(tag::CustomCanvas);
    if (c) canvas_ = c->self();
    return c;
}

// Finds a dialog by its path under the canvas, such as "Panel/RewardDialog", and remembers it in
// the caller's cache. The buttons are bound on that first find only, as a cached dialog returns
// before the loop. A missing button is passed over, but a missing dialog gives null, which callers
// must test.
engine::object* AdEmpty::dialog(engine::handle& cache, std::string_view name, std::string_view yes, std::string_view no) {
    if (engine::object* d = cache.get()) return d;
    engine::object* c = m_Canvas();
    engine::object* d = c ? c->find_child("Panel/" + std::string(name)) : nullptr;
    if (!d) {
        engine::log("AdEmpty: no dialog \"" + std::string(name) + "\" under the bridge's canvas");
        return nullptr;
    }
    cache = d->self();
    for (auto [child, op] : {std::pair{"Button_Yes", yes}, std::pair{"Button_No", no}})
        if (engine::object* b = d->find_child(child))
            if (auto* button = b->get<engine::button>()) button->bind(owner().self(), op);
    return d;
}

engine::object* AdEmpty::RewardDialog() { return dialog(reward_dialog_, "RewardDialog", "Btn_Yes", "Btn_No"); }
engine::object* AdEmpty::LoopDialog() { return dialog(loop_dialog_, "LoopDialog", "Btn_YesLoop", "Btn_NoLoop"); }

// Goes through RewardDialog(), so asking for the label also finds the dialog and binds its
// buttons. The result is null when the dialog, the label or its text component is missing.
engine::text* AdEmpty::DialogText() {
    if (engine::text* t = dialog_text_.get()) return t;
    engine::object* d = RewardDialog();
    engine::object* label = d ? d->find_child("Text_Dialog") : nullptr;
    dialog_text_ = label ? label->get<engine::text>() : nullptr;
    return dialog_text_.get();
}

// ---- the loading overlay ------------------------------------------------------------------------

void AdEmpty::LoadPanel(engine::name_id panel_tag, const std::function<void()>& change) {
    engine::object* holder = w().find_with_tag(panel_tag);
    engine::object* cover = holder ? holder->find_child(overlay_child) : nullptr;
    if (!cover) engine::log("AdEmpty: no \"" + std::string(overlay_child) + "\" under an object tagged \"" +
                            std::string(engine::name_of(panel_tag)) + "\"");
    if (cover) cover->set_active(true);
    // Runs after the cover is shown, so the switch of panels happens behind it, and runs even when
    // no cover was found.
    if (change) change();
    if (cover) start_routine(hide_later(cover->self()));
}

// Takes a handle because the cover may be destroyed during the wait, for instance by a scene load
// that the bridge itself outlives.
engine::routine AdEmpty::hide_later(engine::handle cover) {
    co_await engine::wait_seconds{overlay_seconds};
    if (engine::object* c = cover.get()) c->set_active(false);
}

void AdEmpty::load_panel(engine::name_id panel_tag, const std::function<void()>& change) {
    if (AdEmpty* bridge = Instance.get()) {
        bridge->LoadPanel(panel_tag, change);
        return;
    }
    engine::log("AdEmpty: no advertising bridge; the panel changes without its cover");
    // The cover is only decoration, so unlike a reward offer the change is still carried out
    // without a bridge.
    if (change) change();
}

// ---- the ways out ---------------------------------------------------------------------------------

namespace {
// Returns null after logging the dropped request, so callers need only test the pointer.
AdEmpty* live_bridge(std::string_view request) {
    AdEmpty* bridge = AdEmpty::Instance.get();
    if (!bridge) engine::log("AdEmpty: no advertising bridge; " + std::string(request) + " is dropped");
    return bridge;
}
}  // namespace

bool AdEmpty::advertising_released() { return read_date::dev_release; }

void AdEmpty::rate_the_game() {
    if (AdEmpty* bridge = live_bridge("rating the game")) links::open(bridge->w(), links::rate_us_link);
}

void AdEmpty::open_more_games() {
    if (AdEmpty* bridge = live_bridge("the more-games page")) links::open(bridge->w(), links::more_games_link);
}

void AdEmpty::share_the_game() {
    AdEmpty* bridge = live_bridge("sharing");
    if (!bridge) return;
    if (Share* share = bridge->w().find_of_type<Share>()) share->share_game();
    else engine::log("AdEmpty: no share component; sharing is dropped");
}

}  // namespace game
