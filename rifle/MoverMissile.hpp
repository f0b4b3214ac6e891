#pragma once
// A rocket's flight: straight along its nose at `Speed` (scaled by the physics step) with a
// little noise, turning toward its target when it has one; a seeking rocket picks the nearest
// target in its cone after its first `DurationLock` frames. It detonates half a second before
// the end of its life and is removed at the end.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"
#include "rifle/WeaponBase.hpp"

namespace game {

class MoverMissile : public engine::behaviour_of<MoverMissile>, public WeaponBase {
public:
    static constexpr const char* type_name = "MoverMissile";

    float Damping = 3;
    float Speed = 80;
    float SpeedMax = 80;
    float SpeedMult = 1;
    engine::vec3 Noise{20, 20, 20};
    float TargetLockDirection = 0.5f;
    int DistanceLock = 70;
    int DurationLock = 40;  // frames
    bool Seeker = false;
    float LifeTime = 5;
    bool locked = false;
    int timetorock = 0;
    float timeCount = 0;

    void awake() override;
    void update() override;
    void fixed_update() override;

    static constexpr float detonate_before_end = 0.5f;

private:
    void home();
    void seek();
};

}  // namespace game
