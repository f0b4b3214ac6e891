#pragma once
// Hands out the level's places to the state-graph soldiers, at random, with a reservation flag
// per place: the wandering positions (where calm soldiers stroll and look about) and its own
// copy of the firing positions, the attacking positions, for the patrol riflemen's attack.
// Found on the object tagged "dest_wand".
//
// Requests for wandering positions never draw for ever: with every one reserved the request is
// refused and nothing changes. Attacking requests that find nothing free wait in a routine that
// draws once a frame until some soldier lets a position go.

#include <cstdint>
#include <vector>

#include "enemies/position_table.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace game {

class enemy_movement1;

// A soldier that takes its place from the distributor and checks or walks there itself (the
// patrol rifleman's wandering and attacking behaviours).
class position_taker {
public:
    virtual ~position_taker() = default;
    virtual void next_pos_is(const engine::handle& position, int index) = 0;
};

class position_distributor : public engine::behaviour_of<position_distributor> {
public:
    static constexpr const char* type_name = "position_distributor";

    std::vector<engine::handle> wandering_pos;
    position_table pos_free_lock_wand;
    int counter_wand = 0;                          // the last wandering index drawn
    std::vector<engine::handle> attacking_positions;  // copied from dest_positions on the first frame
    position_table attacking_free_poses;
    int counter_attack_pos = 0;                    // the last attacking index drawn
    int counter = 0;                               // tries of attacking requests; never reset

    void start() override { ensure_tables(); }

    // Reserves a free wandering position other than `recieve` (held by the soldier, -1 for
    // none) and frees `recieve`; a calm soldier records it and walks there, an alarmed one
    // leaves it reserved. Returns the index reserved, or -1 when every position is taken.
    int get_random_position(enemy_movement1& soldier, int recieve);
    // Any wandering position, even the one held: `soldier` (a position_taker) checks it.
    void get_random_pos_2(engine::behaviour& soldier, int recieve);
    // An attacking position, at once while the first tries last, otherwise a frame or more later.
    void get_random_attacking_pos_2(engine::behaviour& soldier, int recieve);
    void release_wand_pos(int n);
    void release_attacking_pos(int n);

    static const engine::message_table& message_table_of();

    static constexpr int tries_served_at_once = 5;

private:
    void ensure_tables();
    engine::routine give_position(engine::handle soldier, std::uint16_t index, int recieve);
    void hand_over(engine::behaviour& soldier, int recieve, int index);
};

}  // namespace game
