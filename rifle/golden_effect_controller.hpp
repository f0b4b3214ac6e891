#pragma once
// The golden-bullet kill-cam's class-wide flag: true while a kill-cam runs. Enemies read it to
// hold still and hold their fire.

namespace game {

class golden_effect_controller {
public:
    static inline bool is_golden_bullet = false;
};

}  // namespace game
