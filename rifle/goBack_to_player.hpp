#pragma once
// The kill-cam camera's way home: once the bullet has struck, it flies back to the player,
// looking at the bullet while that is still there, and ends the kill-cam when it gets close.

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"

namespace game {

class goBack_to_player : public engine::behaviour_of<goBack_to_player> {
public:
    static constexpr const char* type_name = "goBack_to_player";

    bool start_going_back = false;
    float speed = 300;  // units per second of game time
    engine::handle target_obj;
    engine::handle player_trans;

    static constexpr float home_distance = 5;

    void start() override;
    void update() override;
    void start_backing(engine::handle bullet);
    // The player skips the way back: the camera is home now and the kill-cam is over.
    void skip();

    static const engine::message_table& message_table_of();

private:
    void find_player();
    void finish();
};

}  // namespace game
