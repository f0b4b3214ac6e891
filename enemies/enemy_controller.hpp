#pragma once
// The clip soldier: a soldier that stands and fires, or comes down by parachute, playing named
// clips by index.
// Fighting (enemy_controller_fire.cpp): it waits in its starting clip until alarmed (a
// paratrooper until half a second after landing), then faces the player and fires one bullet
// each time its firing clip has played through, near the camera and every fifth at the player.
// Health and death (enemy_controller.cpp): the damage messages, rockets touching it, the blast
// of a nearby heavy rocket, and the fall of a paratrooper that died in the air. Every change of
// health reaches the health bar; at zero or below the soldier plays its death clip, is retagged
// "dead_soldier", counts as a kill and is removed four seconds later.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class animation;
class rigid_body;
}  // namespace engine

namespace game {

class InGameGUI;
class dest_positions;

class enemy_controller : public engine::behaviour_of<enemy_controller> {
public:
    static constexpr const char* type_name = "enemy_controller";

    // Clip indices of `animations`.
    static constexpr int death_clip = 4;
    static constexpr int firing_clip = 5;
    static constexpr int blast_death_clip = 6;
    static constexpr int starting_clip = 7;

    std::string current_animation;  // the clip the soldier keeps playing
    bool is_dead = false;           // stops the soldier's per-frame behaviour
    int health_value = 100;
    bool is_soldier_dead = false;  // the death steps ran: no second death
    int my_pos_id = -1;            // spawn id
    std::vector<std::string> animations;  // clip names by index
    engine::ref<engine::animation> anim;
    engine::handle blood;                 // template: burst at every hit
    engine::handle blood_ins_pos;         // where the blood burst appears
    engine::handle air_strike_explosion;  // template, optional: an air strike killed the soldier
    engine::handle health_dis_contrl;     // carries the health bar
    bool is_paratrooper = false;
    engine::handle parachute_obj;
    engine::ref<engine::rigid_body> gameobject_rigid;  // bound on the first frame

    // Fighting.
    engine::handle player;  // the object tagged "Player"
    engine::vec3 player_pos{};
    engine::handle cam_transform;  // the main camera
    engine::ref<dest_positions> dest_script;  // the firing places ("dest_pos")
    bool is_running = false;       // not firing yet (a paratrooper: still coming down)
    engine::vec3 target_point{};   // a paratrooper's landing point
    int counter = 0;               // fifth-frame counter of the descent
    int bullet_count = 0;
    engine::ref<InGameGUI> gui_script;
    engine::handle bullet;           // template
    engine::handle bullet_fire_pos;  // muzzle point
    engine::handle muzzle_flash;     // template, at the muzzle on each shot
    engine::handle arrow_ptr;        // optional pointer above the soldier on early levels

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(engine::collider& other) override;

    void start_shooting();
    engine::routine start_shooting_paraTrooper();

    // Named operations.
    void damage_is(float damage);
    void damage();  // any argument: always 200
    void explode(const engine::vec3& blast_point);
    void die_with_air_strike();
    void my_spawn_id(int id) { my_pos_id = id; }

    static const engine::message_table& message_table_of();

    static constexpr int heavy_damage = 200;
    static constexpr int blast_damage = 100;
    static constexpr float blast_radius = 15.0f;
    static constexpr int lethal_damage = 1000;
    static constexpr int plain_projectile_damage = 50;
    static constexpr int heavy_rocket_damage = 80;  // rockets above this blast the other soldiers
    static constexpr float removal_delay = 4.0f;

    static constexpr float descent_step = 45.0f;  // units per second of frame time, every fifth frame
    static constexpr float landing_distance = 0.2f;
    static constexpr float landing_pause = 0.5f;
    static constexpr float drop_height = 50.0f;
    static constexpr int last_arrow_level = 9;

private:
    engine::rigid_body* body();
    void pick_firing_place();
    void descend();
    void keep_playing();
    void fire_bullet();
    void face_player();
    void begin_firing();
    const std::string* clip(int index) const;
    bool reported_missing_ = false;
    // A damage message on a live soldier: loses `loss`, then as after_hit.
    bool take(int loss, int clip, std::optional<float> clip_speed = {});
    // Shows the new health, bleeds, and at zero or below dies with clip `clip` (played at
    // `clip_speed` when given). Returns whether the soldier died.
    bool after_hit(int clip, std::optional<float> clip_speed = {});
    void bleed();
    void play_death_clip(int clip, float fade, std::optional<float> speed);
    void die();
    void blast_other_soldiers();
    void fall();
};

}  // namespace game
