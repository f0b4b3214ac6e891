#pragma once
// The straight bullet of a launcher that fires no rockets: it flies from the muzzle to the point
// the launcher aimed at, 200 units a second, and is gone on arrival or two seconds after it was
// fired, whichever comes first. An "Enemy" it touches on the way takes 2 damage and stops it.

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

namespace engine {
class collider;
class object;
}  // namespace engine

namespace game {

class player_bullet_mover : public engine::behaviour_of<player_bullet_mover> {
public:
    static constexpr const char* type_name = "player_bullet_mover";

    engine::vec3 target{};  // set by the launcher right after the bullet is made

    static constexpr float speed = 200;
    static constexpr float life_seconds = 2;
    static constexpr int damage = 2;
    static constexpr float contact_margin = 0.1f;  // under the bullet's trigger ball

    void start() override;
    void update() override;
    void on_trigger_enter(engine::collider& other) override;

private:
    // The first "Enemy" collider on the way from here to `next`: at this speed a physics step
    // can carry the bullet past a vehicle's side without the two ever overlapping.
    engine::object* enemy_on_the_way(const engine::vec3& next);
    void hit(engine::object& enemy);
    bool spent_ = false;
};

}  // namespace game
