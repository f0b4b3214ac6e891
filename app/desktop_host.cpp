/*
 * Stands in for a phone host on the desktop: it receives the game's requests by method name and
 * answers through the bridge. call() sorts a request into a reward video, an ad strip, the quit
 * dialog or a web page. Reward answers are not sent at once but queued in answers_, and tick()
 * posts them, so tick() must keep running. When not interactive, rewards are answered from the
 * preset choice and no overlay is built.
 */
#include "app/desktop_host.hpp"

#include <algorithm>

#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/scene_languages.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/ui/image.hpp"
#include "menus/language_changer.hpp"
#include "mission/vocabulary.hpp"

namespace app {

namespace kit = content::kit;

namespace {
// Requests that show an ad strip, with its caption.
struct strip_method { const char* method; const char* caption; };
constexpr strip_method strips[] = {
    {"ADShowKaiPing", "AD: SPLASH"},       {"ADShowBanner", "AD: BANNER"},
    {"ADShowNative", "AD: NATIVE"},         {"ADShowNative_IntervalTime", "AD: NATIVE"},
    {"ADShowNative_IntervalNumber", "AD: NATIVE"}, {"ADShowChaPing", "AD: INTERSTITIAL"},
    {"EnableShowBanner", "AD: BANNER"},
};
// Requests the desktop has nothing to show for.
constexpr const char* quiet_methods[] = {"DisableShowBanner", "DestroyNativeAd", "ADShowMobileType",
                                         "SignOutOnlyAccount"};
}  // namespace

desktop_host::desktop_host(engine::world& w, bool interactive, host_pages pages)
    : world_(w), interactive_(interactive), pages_(std::move(pages)) {}

// Built from the same two tables call() searches, plus the four names it handles in branches of
// its own. A new row is picked up by both; a new branch needs its name added here.
const std::vector<std::string>& desktop_host::methods() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"ADShowReward", "ADShowQuit", "YinSiZhengCe", "MoreExciting"};
        for (const strip_method& s : strips) n.emplace_back(s.method);
        for (const char* q : quiet_methods) n.emplace_back(q);
        return n;
    }();
    return names;
}

void desktop_host::call(std::string_view method, const std::vector<std::string>& args) {
    // Comes first, so malformed and unknown requests are passed on for logging too.
    engine::logging_host{}.call(method, args);
    if (method == "ADShowReward") {
        if (args.size() != 1 || args[0].empty()) {
            engine::log("desktop host: ADShowReward wants one award text; the video is declined");
            // A malformed request still gets an answer, so the game is not left waiting for one.
            answers_.emplace_back(declined);
            return;
        }
        show_reward(args[0]);
        return;
    }
    if (method == "ADShowQuit") return ask_quit();
    if (method == "YinSiZhengCe") return open_page(pages_.privacy);
    if (method == "MoreExciting") return open_page(pages_.more_games);
    for (const strip_method& s : strips)
        if (method == s.method) return show_strip(s.caption);
    for (const char* q : quiet_methods)
        if (method == q) return;
    engine::log("desktop host: no method \"" + std::string(method) + "\"");
}

void desktop_host::tick(engine::host_bridge& bridge) {
    // Sent once, and only when there is a receiver to take it; until then each tick tries again.
    if (!ready_sent_ && bridge.receiver().get()) {
        ready_sent_ = true;
        bridge.post_from_host(std::string(game::msg::SetAdTagToTrue.text()));
    }
    // Unscaled time keeps the countdown and the strip running while the game's own time is
    // stopped.
    float dt = world_.time().unscaled_delta_time();
    if (reward_left_ > 0) {
        reward_left_ = std::max(0.0f, reward_left_ - dt);
        // Adding 0.999 before the cut rounds up: 4.2 seconds left shows 5, exactly 4 shows 4, and
        // 0 is reached only at the end.
        set_text(countdown_, std::to_string(static_cast<int>(reward_left_ + 0.999f)));
        // max() above pins the remainder to exactly 0, so the equality is reliable. It holds for
        // one tick, because the outer test then fails, and the award is queued once.
        if (reward_left_ == 0) {
            answers_.push_back(award_);
            if (engine::object* p = reward_panel_.get()) p->set_active(false);
        }
    }
    // The subtraction happens only while a strip is up, and the tick that crosses zero hides it.
    if (strip_left_ > 0 && (strip_left_ -= dt) <= 0)
        if (engine::object* s = strip_.get()) s->set_active(false);
    for (std::string& a : answers_) bridge.post_from_host(std::string(game::msg::ReceiveRewardFromAndroid.text()), a);
    answers_.clear();
}

void desktop_host::show_reward(const std::string& award) {
    if (!interactive_ || playing_reward()) {
        // Headless there is no one to watch; a second request while one plays is answered
        // by the one that plays, as the bridge keeps one reward waiting.
        if (!interactive_) answers_.push_back(answer_ == reward_answer::watch ? award : declined);
        return;
    }
    build_overlay();
    award_ = award;
    reward_left_ = reward_seconds;
    set_text(countdown_, std::to_string(static_cast<int>(reward_seconds)));
    if (engine::object* p = reward_panel_.get()) p->set_active(true);
}

void desktop_host::close_reward() {
    // A close after the countdown has ended must not queue a second answer, a refusal after the
    // award.
    if (!playing_reward()) return;
    // Zeroing the time keeps tick() from granting the award as well.
    reward_left_ = 0;
    if (engine::object* p = reward_panel_.get()) p->set_active(false);
    answers_.emplace_back(declined);
}

// A strip requested while another shows takes its place: the caption changes and the time starts
// over.
void desktop_host::show_strip(std::string_view caption) {
    if (!interactive_) return;
    build_overlay();
    set_text(strip_label_, game::language_changer::in_language(caption));
    if (engine::object* s = strip_.get()) s->set_active(true);
    strip_left_ = placeholder_seconds;
}

void desktop_host::ask_quit() {
    if (!interactive_) {
        world_.request_quit();
        return;
    }
    build_overlay();
    if (engine::object* q = quit_panel_.get()) q->set_active(true);
}

void desktop_host::open_page(const std::string& address) {
    if (auto* app = world_.service<engine::application>()) app->open_url(address);
}

void desktop_host::set_text(engine::handle label, std::string_view value) {
    if (engine::object* o = label.get())
        if (auto* t = o->get<engine::text>()) t->set(value);
}

// The host's own layer over the game, kept across scene loads, made on first use.
void desktop_host::build_overlay() {
    // The root's handle doubles as the mark that the overlay exists, so callers may ask for it
    // each time they show something.
    if (root_.get()) return;
    engine::object& root = kit::canvas(world_, "desktop_host", 200);
    world_.keep_on_load(root);
    root_ = root.self();

    engine::object& video = kit::panel(world_, root, "reward_video", {0.02f, 0.02f, 0.05f, 1});
    kit::label(world_, video, "title", kit::centre, {0, 120}, {800, 80}, "REWARD VIDEO", 56);
    countdown_ = kit::label(world_, video, "countdown", kit::centre, {0, 0}, {200, 120}, "", 96).owner().self();
    // The callbacks hold a bare this, so the host must outlive the buttons made here.
    kit::button(world_, video, "close_btn", kit::top_right, {-20, -20}, {160, 60}, "CLOSE")
        .add_callback([this] { close_reward(); });
    // The three parts are built hidden, and whoever needs one switches it on through its handle.
    video.set_active(false);
    reward_panel_ = video.self();

    engine::object& strip = kit::picture(world_, root, "ad_strip", kit::bottom, kit::ad_strip_offset, kit::ad_strip_size,
                                         {0.9f, 0.9f, 0.9f, 1});
    if (auto* i = strip.get<engine::image>()) i->raycast_target = false;  // never in the way of play
    auto& caption = kit::label(world_, strip, "caption", kit::centre, {}, {500, 50}, "", 28);
    caption.tint = {0.1f, 0.1f, 0.1f, 1};
    strip_label_ = caption.owner().self();
    strip.set_active(false);
    strip_ = strip.self();

    engine::object& quit = kit::panel(world_, root, "quit_dialog", {0, 0, 0, 0.8f});
    kit::card(world_, quit, {0, 20}, {720, 280});
    kit::label(world_, quit, "question", kit::centre, {0, 80}, {700, 80}, "QUIT THE GAME?", 48);
    kit::button(world_, quit, "Button_Yes", kit::centre, {-140, -40}, {220, 70}, "YES")
        .add_callback([this] { world_.request_quit(); });
    kit::button(world_, quit, "Button_No", kit::centre, {140, -40}, {220, 70}, "NO").add_callback([this] {
        if (engine::object* q = quit_panel_.get()) q->set_active(false);
    });
    quit.set_active(false);
    quit_panel_ = quit.self();
    content::follow_language(root, content::scene_content().captions);
}

}  // namespace app
