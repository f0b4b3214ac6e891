/*
 * Keeps one countdown per reward request and posts the reward message over the bridge when it runs
 * out.
 */
#include "app/simulated_host.hpp"

#include <algorithm>

#include "mission/vocabulary.hpp"

namespace app {

void simulated_host::call(std::string_view method, const std::vector<std::string>& args) {
    engine::logging_host{}.call(method, args);
    if (method == "ADShowReward") pending_rewards_.push_back(reward_delay_frames);
}

void simulated_host::tick(engine::host_bridge& bridge) {
    // Erasing waits until after the loop, since removing an entry inside it would invalidate the
    // iteration.
    for (int& frames : pending_rewards_)
        if (--frames == 0) bridge.post_from_host(std::string(game::msg::ReceiveRewardFromAndroid.text()), "Reward");
    std::erase_if(pending_rewards_, [](int f) { return f <= 0; });
}

}  // namespace app
