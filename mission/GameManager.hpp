#pragma once
// The mission's counters and the decision of its end: a win once every wave has been sent, no
// soldier is left and the level's vehicles are down; a loss when the player dies. Sits on the
// "ingamegui" object beside InGameGUI, which turns the end into coins and panels.

#include "engine/core/behaviour.hpp"
#include "engine/messages/message.hpp"

namespace game {

class GameManager : public engine::behaviour_of<GameManager> {
public:
    static constexpr const char* type_name = "GameManager";

    // Shared by all mission code for the whole run of the application.
    static inline int level_no = 0;  // current global level; 0 reads as 1
    // The contract being played, 1 and up; 0 for a campaign level. A contract plays by the damage
    // rules of its level_no and scores its own end.
    static inline int contract_no = 0;
    static inline int humvee_destroyed = 0;
    static inline int heli_destroyed = 0;
    static inline int soldier_killed = 0;
    static inline bool waves_completed = false;
    static inline int shots_missed = 0;  // rifle shots that struck only scenery or nothing

    // The level number to use: 0 (nothing chosen yet) reads as level 1.
    static int current_level() { return level_no == 0 ? 1 : level_no; }

    int counter = 0;  // frames counted toward the next end test
    bool is_game_end = false;
    int max_humvee = 0;
    int max_heli = 0;
    bool game_end_called = false;
    bool is_game_status = false;  // true for a win
    // A contract's objective decides the win itself (a convoy must get through): no soldier left
    // is no win then.
    bool win_held = false;

    void awake() override;
    void start() override;
    void update() override;

    void player_dead();
    bool is_game_ended() const { return game_end_called; }
    void call_game_end();
    void send_msg_for_game_end();

    static const engine::message_table& message_table_of();

    static constexpr int frames_per_test = 6;
    static constexpr float end_message_delay = 0.4f;

private:
    bool win_conditions_met() const;
};

}  // namespace game
