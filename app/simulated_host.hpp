#pragma once
// The desktop's stand-in for the phone's host activity: it logs every call and plays the
// advertising layer, answering each reward-video request as watched a little later. The delay
// counts frames, so headless runs stay exact.

#include <string>
#include <vector>

#include "engine/platform/host_bridge.hpp"

namespace app {

class simulated_host : public engine::host {
public:
    static constexpr int reward_delay_frames = 90;  // 1.5 s at 60 frames a second

    void call(std::string_view method, const std::vector<std::string>& args) override;
    void tick(engine::host_bridge& bridge) override;

private:
    std::vector<int> pending_rewards_;  // frames left until each answer
};

}  // namespace app
