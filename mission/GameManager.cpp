#include "mission/GameManager.hpp"

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "enemies/enemy_spawner.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& GameManager::message_table_of() {
    static const engine::message_table table{
        engine::receive<&GameManager::player_dead>(msg::player_dead),
        engine::receive<&GameManager::call_game_end>("call_game_end"),
        engine::receive<&GameManager::send_msg_for_game_end>("send_msg_for_game_end"),
    };
    return table;
}

void GameManager::awake() {
    auto* spawner = mission_util::find_tagged<enemy_spawner>(w(), tag::enemy_spawner);
    if (!spawner) {
        engine::log("GameManager: no enemy_spawner in the scene, the level's vehicles are not counted");
        // Both totals stay 0 here, so the vehicle half of the win test passes at once.
        return;
    }
    max_humvee = spawner->level_entry(spawner->number_of_humvees);
    max_heli = spawner->level_entry(spawner->number_of_helis);
}

void GameManager::start() {
    // These counters are static and outlive the scene; uncleared, the last mission's kills would
    // count toward this one.
    humvee_destroyed = 0;
    heli_destroyed = 0;
    soldier_killed = 0;
    shots_missed = 0;
    waves_completed = false;
    is_game_end = false;
}

void GameManager::update() {
    // Once a loss is decided a later win test must not turn it back into a win.
    if (is_game_end || !waves_completed || game_end_called) return;
    // Frames count only after the waves are complete; the sixth resets the counter and runs the
    // test.
    if (++counter < frames_per_test) return;
    counter = 0;
    if (!win_conditions_met()) return;
    // Set before the call, which picks the voice line from it.
    is_game_status = true;
    is_game_end = true;
    call_game_end();
}

bool GameManager::win_conditions_met() const {
    if (win_held) return false;
    if (w().find_with_tag(tag::enemy_soldier)) return false;
    return humvee_destroyed >= max_humvee && heli_destroyed >= max_heli;
}

void GameManager::player_dead() {
    is_game_status = false;
    call_game_end();
}

void GameManager::call_game_end() {
    if (game_end_called) return;
    game_end_called = true;
    invoke("send_msg_for_game_end"_n, end_message_delay);
    engine::name_id line = is_game_status ? msg::play_mission_accomplished.id() : msg::play_generic_mission_fail.id();
    w().send_to_tagged(tag::interactive_sound, line);
}

void GameManager::send_msg_for_game_end() { owner().send(msg::game_is_ended, is_game_status); }

}  // namespace game
