#pragma once
// An enemy bullet or rocket: flies in a straight line to its aim point at 150 units a second
// and hurts the player only if its path crosses the player's collider on the way. A bullet's
// damage follows the level (2 on the first levels up to 5 from level 10); a rocket keeps its
// own and, arriving without having touched the player, still hurts in one case of four.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {
class collider;
class object;
}  // namespace engine

namespace game {

class enemy_bullet_mover : public engine::behaviour_of<enemy_bullet_mover> {
public:
    static constexpr const char* type_name = "enemy_bullet_mover";

    engine::vec3 target{};  // aim point, set by the shooter right after creation
    engine::handle shooter;  // who fired it (his root object), set with the aim point
    engine::vec3 muzzle{};   // where it was fired from
    float damage = 2;
    bool is_rocket = false;

    void start() override;
    void update() override;
    void on_trigger_enter(engine::collider& other) override;

    // A bullet's damage on a level: half the level number, held to 2..5.
    static float bullet_damage_for(int level);

    static constexpr float speed = 150.0f;
    static constexpr float rocket_arrival_damage = 7.0f;

private:
    void arrive();
    // The step from here to `next` crosses a collider of the player: the contact a physics step
    // could miss at this speed.
    void sweep_to(const engine::vec3& next);
    void touch(engine::object& player);

    engine::handle player_;        // the object tagged "Player", found on the first frame
    bool touched_player_ = false;  // one crossing, one hit
};

}  // namespace game
