/*
 * Shares the game when a share_game message arrives: on Android through a routine that turns the
 * screen and calls the host, on the desktop through the clipboard, elsewhere not at all. Start
 * records what the host offers in static flags, but the share path does not consult them.
 */
#include "monetisation/Share.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "menus/language_changer.hpp"
#include "monetisation/host_methods.hpp"
#include "monetisation/links.hpp"
#include "presentation/notice.hpp"

namespace game {

const engine::message_table& Share::message_table_of() {
    static const engine::message_table table{engine::receive<&Share::share_game>("share_game")};
    return table;
}

// On the phone, the first frame looks for the plug-in and the running activity.
void Share::start() {
    auto* app = w().service<engine::application>();
    if (!app || app->platform() != engine::platform_kind::android) return;
    auto* bridge = w().service<engine::host_bridge>();
    engine::host* host = bridge ? &bridge->host() : nullptr;
    // Without a bridge the host pointer stays null, and the short-circuit turns each flag false
    // before the pointer is used.
    sharePluginClass = host && host->has_class(host_methods::share_plugin_class);
    if (sharePluginClass) engine::log_debug("sharePluginClass is not null");
    else engine::log("sharePluginClass is null");
    playerClass = host && host->has_class(host_methods::player_class);
    currActivity = playerClass && host->has_static_object(host_methods::player_class, host_methods::current_activity_field);
}

// The phone shares through its share sheet; elsewhere the share text goes to the clipboard,
// and a notice says so.
void Share::share_game() {
    auto* app = w().service<engine::application>();
    if (!app) return;
    if (app->platform() == engine::platform_kind::android) {
        // The routine waits a frame first, so this handler returns before the host is called.
        start_routine(share_routine());
        return;
    }
    if (app->platform() == engine::platform_kind::desktop && app->copy_text(share_text()))
        notice::show(w(), language_changer::in_language(copied));
}

// The invitation ends in a space, which keeps the address apart from it. The address is read anew
// on each call.
std::string Share::share_text() const { return invitation + links::rate_us_link; }

// Counted in frames from the start, the turn to portrait and the call come at 1 and the turn back
// at 1 + 3 = 4. Without an input service the call still goes out and the orientation stays as it
// was.
engine::routine Share::share_routine() {
    auto* in = w().service<engine::input>();
    co_await engine::wait_frames{1};
    if (in) in->set_orientation(engine::screen_orientation::portrait);
    CallShare();
    co_await engine::wait_frames{3};
    if (in) in->set_orientation(engine::screen_orientation::landscape_left);
}

void Share::CallShare(const std::string& handle, const std::string& about, const std::string& text) {
    engine::log_debug("share call start");
    if (auto* bridge = w().service<engine::host_bridge>()) bridge->call(plugin_method, {handle, about, text});
    engine::log_debug("share call end");
}

void Share::CallShare() { CallShare(handle_line, subject, share_text()); }

}  // namespace game
