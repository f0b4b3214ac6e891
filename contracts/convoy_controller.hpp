#pragma once
// A contract's friendly convoy: its trucks drive the route one after another along the
// navigation mesh, and the soldiers within reach of a truck fire rockets at it, one each every
// few seconds while the mission is under way. The rockets' hits take the convoy's one health
// down; the convoy is lost at 0 and has got through once every truck still driving has left by
// the route's last point.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"

namespace game {

class convoy_controller : public engine::behaviour_of<convoy_controller> {
public:
    static constexpr const char* type_name = "convoy_controller";

    std::vector<engine::handle> trucks;
    engine::handle rocket;        // template: flies to a truck and calls convoy_hit
    float max_health = 100;
    float health = 100;
    float rocket_damage = 6;
    float fire_interval = 5;      // seconds between one soldier's rockets
    float fire_range = 130;       // metres from a soldier to the truck he fires at
    float start_gap = 3;          // seconds between the trucks' starts

    void start() override;
    void update() override;

    // Named operation: a rocket struck the convoy.
    void convoy_hit(float damage);

    bool destroyed() const { return health <= 0; }
    bool got_through() const;
    float health_share() const { return max_health > 0 ? (health > 0 ? health : 0) / max_health : 0; }

    static const engine::message_table& message_table_of();

private:
    bool under_way() const;
    void fire_volley();
    engine::object* nearest_truck(const engine::object& from) const;

    float since_volley_ = 0;
    float since_start_ = 0;
};

}  // namespace game
