#pragma once
// The clip display on the HUD: one icon per bullet left in the magazine, and a shot animation
// shown whenever the magazine is not full.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class clip_size_manager : public engine::behaviour_of<clip_size_manager> {
public:
    static constexpr const char* type_name = "clip_size_manager";

    std::vector<engine::handle> bullets;  // icon i (from 1) shows the i-th bullet; 0 is unused
    engine::handle fired_bullet_anim;
    int last_time_bullets = 0;  // full magazine size, taken on the first frame

    void start() override;
    void set_bullet_active(int numbers);

    static const engine::message_table& message_table_of();
};

}  // namespace game
