#pragma once
// The kill-cam camera's way home: once the bullet has struck, the camera first turns about the
// point of the hit for a moment of real time while the game holds in slow motion, then time
// runs at its normal rate again and the camera flies back to the player, looking at the bullet
// while that is still there, and ends the kill-cam when it gets close.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class goBack_to_player : public engine::behaviour_of<goBack_to_player> {
public:
    static constexpr const char* type_name = "goBack_to_player";

    bool start_going_back = false;
    float speed = 300;  // units per second of game time
    engine::handle target_obj;
    engine::handle player_trans;
    engine::handle zoom_panel;  // the scope overlay, shown again at home if the player still zooms

    static constexpr float home_distance = 5;
    // The turn about the hit.
    static constexpr float orbit_seconds = 1.2f;  // real time
    static constexpr float orbit_speed = 50;      // degrees a second, real time
    static constexpr float orbit_radius = 3;      // metres from the hit, level with it
    static constexpr float orbit_rise = 0.6f;     // metres above it
    static constexpr float orbit_time_scale = 0.25f;
    float orbit_left = 0;  // seconds of the turn still to come
    engine::vec3 orbit_centre{};

    void start() override;
    void update() override;
    void start_backing(engine::handle bullet);
    // The player skips the way back: the camera is home now and the kill-cam is over.
    void skip();

    static const engine::message_table& message_table_of();

private:
    void find_player();
    void orbit();
    void fly_home();
    void finish();
};

}  // namespace game
