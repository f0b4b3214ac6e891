#pragma once
// Hit points of an object that takes projectile damage (a crate, a sandbag): each hit plays a
// hit sound and takes the projectile's damage; below 1 the object leaves its effect and goes.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DamageManager : public engine::behaviour_of<DamageManager> {
public:
    static constexpr const char* type_name = "DamageManager";

    engine::handle parent;  // the object named "parent", found on the first frame
    std::vector<engine::clip_ptr> HitSound;
    engine::handle Effect;  // template
    int HP = 100;

    void start() override;
    // One projectile's damage, heard at the object; true when it destroyed the object.
    bool ApplyDamage(int damage);
};

}  // namespace game
