/*
 * Turns an ad request into an optional log line and a call by name on the world's host bridge,
 * carrying at most one text argument. Nothing is returned, so callers cannot tell whether the host
 * was reached.
 */
#include "monetisation/AdvertisingSystem.hpp"

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/host_bridge.hpp"

namespace game {

void AdvertisingSystem::host_call(engine::world& w, std::string_view method, std::string_view log_line,
                                  std::string_view argument, bool with_argument) {
    if (!log_line.empty()) engine::log_debug(std::string(log_line));
    engine::host_bridge* bridge = w.service<engine::host_bridge>();
    if (!bridge) return;  // no host: the ad is as good as shown
    std::vector<std::string> args;
    // The flag decides, not the text: an empty award still goes out as one argument.
    if (with_argument) args.emplace_back(argument);
    bridge->call(method, args);
}

void AdvertisingSystem::ADShowReward(engine::world& w, std::string_view award) {
    host_call(w, "ADShowReward", "ADShowReward:" + std::string(award), award, true);
}

}  // namespace game
