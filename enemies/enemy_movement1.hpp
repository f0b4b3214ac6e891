#pragma once
// The rifleman: while calm it strolls from one wandering position to the next and looks about
// at each, "look_here_there" and "idle_look" in turn. The first alarm sends it running to a
// firing position: behind low cover it crouches and rises to fire fifteen times, behind a
// pillar it waits, steps out beside it and fires standing; then it runs on to another firing
// position, until it dies. It moves on a navigation agent and shows what it does through its
// state graph (bools set here, tagged states read back); its rifle, armed by the alarm, fires
// only while the graph is in a firing stance.
//
// When the distributor has no place left: a calm rifleman looks about where it stands and asks
// again after the look; an alarmed one fights on from the firing position it holds, or, holding
// none, stands and asks again every second. Its places are freed when it dies.

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"

namespace engine {
class animator;
class nav_agent;
}  // namespace engine

namespace game {

class position_distributor;
class dest_positions;
class enemy_damage;
class enemy_weapon_controller;
class target_properties;

class enemy_movement1 : public engine::behaviour_of<enemy_movement1> {
public:
    static constexpr const char* type_name = "enemy_movement1";

    engine::ref<engine::animator> anim;          // in the soldier's children
    engine::handle player_look_pos;              // the object tagged "Player"
    engine::ref<position_distributor> pos_dest;  // on "dest_wand"
    engine::ref<dest_positions> dest_positions_script;  // on "dest_pos", bound when first needed
    engine::ref<enemy_damage> en_dam;
    engine::vec3 target_point_wand{};
    engine::vec3 target_point_firing{};
    engine::ref<engine::nav_agent> navmesh;
    int recieve_pos_wand = -1;
    int recieve_pos_firing = -1;
    bool stop_next_pos = false;
    int counter = 0;              // fifth-frame counter of the wandering arrival
    int counter_firing_mode = 0;  // fifth-frame counter of the firing arrival
    int counter_pillar = 0;       // fifth-frame counter of the pillar step-out
    bool seeing_around = false;
    bool is_soldier_dead = false;
    bool is_firing_mode_already_on = true;  // the first alarm is still to come
    bool crouching = false;
    int fifteen_times = 0;
    bool firing_mode_activated = false;
    int altering_look_here_there = 0;  // 0: "look_here_there" next, 1: "idle_look"
    engine::handle target_transform;
    engine::handle target_transform_for_firing;
    bool pillar_bool = false;
    engine::ref<target_properties> target_pro_script;
    int fifteen_times_pillar = 0;
    bool one_time = false;
    bool pillar_check = false;
    engine::handle rec_pos_pillar;
    bool firsttime_look_towards_player_bool = true;

    void start() override;
    void update() override;
    void on_destroy() override { release_position(); }  // removed without dying, too

    // Named operations and the distributors' calls.
    void start_firing();
    void move_next_target();
    void set_next_firing_pos_for_firing(const engine::handle& position, int index);
    void move_firing_positions();
    void golden_shot_stop_navmesh_agent();
    void get_destination_position_script();
    void release_position();          // frees every place this soldier holds (its death)
    void ask_for_firing_position();   // the retry of a refused firing request

    static const engine::message_table& message_table_of();

    // What the soldier's state graph must offer: the bools set here and the state tags read.
    static constexpr const char* graph_bools[] = {"look_here_there", "idle_look", "after_fire_simple_run",
                                                  "scared_run", "crouch", "one_frame", "idle_pillar",
                                                  "after_pillar_run", "start_fire_for_pillar"};
    static constexpr const char* graph_tags[] = {"look_here_there_tag", "idle_look_tag", "hit_tag", "idle_for_pillar",
                                                 "firing_stand_tag"};

    static constexpr float arrival_distance = 1.0f;      // at a wandering or firing point
    static constexpr float step_out_distance = 2.0f;     // at the spot beside a pillar (strictly)
    static constexpr int fire_cycles = 15;
    static constexpr float cover_run_speed = 4.0f;       // after the first stay at a firing position
    static constexpr float run_delay = 0.1f;             // from a firing position given to the run
    static constexpr float retry_delay = 1.0f;           // a refused firing request is asked again

private:
    void bind();
    bool notice_death();
    void wandering_arrival();
    void end_of_look_around();
    void firing_arrival();
    void pillar_step_out();
    void pillar_fire_position();
    void pillar_fire_count();
    void leave_cover();
    void hold_fire_outside_stance();
    void blocker_fire_cycle();
    void request_wandering();
    void request_firing();
    void firing_refused();
    void face_player();
    void say(const std::string& what) const;  // a log line naming this soldier
    void halt();                      // clears the agent's path and stops it
    void set(const char* parameter, bool value);
    bool in_state(const char* tag) const;
    const char* look_bool() const;
    bool fifth_frame(int& c);

    engine::ref<enemy_weapon_controller> rifle_;  // on the muzzle, in the soldier's children
    int wand_held_ = -1;       // the wandering position this soldier holds, recorded or not
    bool run_given_ = false;   // a firing run has been given
    double run_due_ = -1;      // game time of the next run to a firing position; -1: none
    bool refused_ = false;     // the last firing request was refused (logged once)
};

}  // namespace game
