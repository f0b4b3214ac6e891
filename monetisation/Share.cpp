#include "monetisation/Share.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host_bridge.hpp"
#include "monetisation/links.hpp"

namespace game {

const engine::message_table& Share::message_table_of() {
    static const engine::message_table table{engine::receive<&Share::share_game>("share_game")};
    return table;
}

void Share::share_game() {
    auto* app = w().service<engine::application>();
    if (app && app->platform() == engine::platform_kind::android) start_routine(share_routine());
}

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

void Share::CallShare() { CallShare(handle_line, subject, invitation + links::rate_us_link); }

}  // namespace game
