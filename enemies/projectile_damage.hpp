#pragma once
// The damage a projectile carries into a soldier it touches. The missile launcher's projectile
// component (`Damage`, on objects tagged "Bullet") provides it; a clip soldier reads it when
// such a projectile enters its trigger.

namespace game {

class projectile_damage {
public:
    virtual ~projectile_damage() = default;
    virtual int contact_damage() const = 0;
};

}  // namespace game
