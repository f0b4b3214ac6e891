/*
 * Fetches an address from the platform's endpoint, passes the answer through address_in and stores
 * an accepted one in links::more_games_link1. The callback captures nothing, so it does not need
 * this object to outlive the request.
 */
#include "monetisation/remote_more_games.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/web_client.hpp"
#include "monetisation/links.hpp"

namespace game {

std::string remote_more_games::address_in(std::string_view body) {
    constexpr std::string_view blank = " \t\r\n";
    std::size_t first = body.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    // A non-blank character is known to exist here, so the last one is found too: " abc\n" gives
    // first 1, last 3 and a length of 3.
    body = body.substr(first, body.find_last_not_of(blank) - first + 1);
    // The length is measured after trimming, and exactly longest_address characters still pass.
    if (body.size() > longest_address || !engine::application::is_openable(body)) return {};
    return std::string(body);
}

void remote_more_games::MoreApps() {
    auto* app = w().service<engine::application>();
    auto* web = w().service<engine::web_client>();
    if (!app || !web || !app->launches_external()) return;  // a headless run reaches for nothing outside
    const std::string& url = app->platform() == engine::platform_kind::ios ? ios_serverUrl : serverUrl;
    web->get(url, [](const engine::web_response& r) {
        if (!r.ok) {
            engine::log_debug("more apps: the fetch failed (" + r.error + ")");
            return;
        }
        std::string address = address_in(r.body);
        if (address.empty()) {
            engine::log("more apps: the answer is not an address; the more-games page stays");
            return;
        }
        links::more_games_link1 = address;
    });
}

}  // namespace game
