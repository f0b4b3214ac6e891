/*
 * Moves the camera toward the player a step per frame once start_backing has armed it, and does
 * nothing before that. Arrival, a missing player and a skip all end in finish, which lowers the
 * class-wide kill-cam flag and destroys the camera object.
 */
#include "rifle/goBack_to_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

using engine::object;

void goBack_to_player::start() { find_player(); }

void goBack_to_player::find_player() {
    if (object* player = w().find_with_tag(tag::Player)) player_trans = player->self();
}

void goBack_to_player::start_backing(engine::handle bullet) {
    target_obj = bullet;
    start_going_back = true;
}

void goBack_to_player::update() {
    if (!start_going_back) return;
    object* player = player_trans.get();
    if (!player) {
        // Nowhere to fly back to: the kill-cam ends here rather than never.
        engine::log("Player not found");
        finish();
        return;
    }
    if (object* bullet = target_obj.get()) owner().look_at(bullet->position());
    engine::vec3 home = player->position();
    // At speed 300 a frame of 1/60 s moves the camera 5 units. The player's position is read again
    // each frame, so a moving player is still reached.
    owner().set_position(engine::move_towards(owner().position(), home, speed * w().time().delta_time()));
    float left = engine::distance(owner().position(), home);
    // The test for zero ends the flight even with a home_distance of 0, where the strict
    // comparison could never pass.
    if (left < home_distance || left == 0) finish();
}

void goBack_to_player::skip() {
    if (!start_going_back) return;
    if (!player_trans) find_player();  // skipped before its first frame
    if (object* player = player_trans.get()) owner().set_position(player->position());
    finish();
}

void goBack_to_player::finish() {
    start_going_back = false;
    golden_effect_controller::is_golden_bullet = false;
    w().destroy(owner());
}

const engine::message_table& goBack_to_player::message_table_of() {
    static const engine::message_table t{
        engine::receive<&goBack_to_player::start_backing>(msg::start_backing),
    };
    return t;
}

}  // namespace game
