#pragma once
// The player's rifle, one per rifle model under the player. A shot is resolved at once by a ray
// from the centre of the screen: head, body, barrel, blocker, scenery or nothing. Between shots
// it runs its state machine (gunState: 0 ready, 1 cooling down, 2 bolt, 3 reload wanted,
// 4 reloading), drives the scope's field of view and overlays, and sways the model.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "rifle/FPSController.hpp"
#include "rifle/rifle_physics.hpp"

namespace game {

class Gun : public engine::behaviour_of<Gun> {
public:
    static constexpr const char* type_name = "Gun";

    // Rifle states.
    static constexpr int state_ready = 0;
    static constexpr int state_cooling = 1;
    static constexpr int state_bolt = 2;
    static constexpr int state_reload_wanted = 3;
    static constexpr int state_reloading = 4;

    // The scope, shared by every rifle.
    static inline int IndexZoom = 0;
    static inline bool Zooming = false;

    bool Active = true;
    engine::handle Bullets;  // tracer template
    float LifeTimeBullet = 5;
    engine::handle Shell;       // cartridge-case template
    engine::handle ImpactDust;    // template: the puff where a shot meets earth, stone or wood
    engine::handle ImpactSparks;  // template: the sparks where it meets metal
    engine::handle ShellSpawn;  // where cases are ejected
    engine::ref<engine::camera> NormalCamera;
    float FireRate = 0.2f;
    float KickPower = 10;
    std::vector<float> ZoomFOVLists;
    float CooldownTime = 0.8f;
    float BoltTime = 0.35f;
    bool HideGunWhileZooming = true;
    engine::clip_ptr SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    float MouseSensitive = 1;
    bool SemiAuto = false;
    bool InfinityAmmo = true;
    int BulletNum = 1;
    int Clip = 30;
    int ClipSize = 30;
    int AmmoIn = 1;
    int AmmoPack = 90;
    int AmmoPackMax = 90;
    float MouseSensitiveZoom = 0.5f;
    bool boltout = false;
    float timefire = 0;
    int gunState = state_ready;
    engine::ref<engine::audio_source> audiosource;
    float fovTemp = 60;
    float cooldowntime = 0;
    engine::quat rotationTemp{};
    engine::vec3 positionTemp{};
    std::string IdlePose = "Idle";
    std::string ShootPose = "Shoot";
    std::string ReloadPose = "Reload";
    std::string BoltPose = "Bolt";
    engine::ref<FPSController> FPSmotor;
    engine::handle zoom_panel, non_zoom_panel;
    float screen_width_mid = 0, screen_height_mid = 0;
    int bullet_missed = 0;
    int max_bullet_threshold = 5;
    bool flag_alarmed = false;
    int cons_bullet_miss = 0;
    engine::handle golden_bullet_pos;
    engine::handle golden_bullet_obj;  // kill-cam bullet template
    engine::ref<engine::slider> zoom_slider;
    float zoom_threshold = 0;
    int clip_size_bullets = 0;
    int damage_level = 1;  // the chosen rifle's damage upgrade
    bool kill_cam_on = true;  // the player's setting: the last soldier's shot plays the kill-cam
    bool ballistics_on = false;  // the player's setting: the bullet falls and drifts (ballistics.hpp)
    engine::vec3 wind{};         // the level's, with ballistics on
    engine::handle clip_size_panel;
    engine::handle head_shot_obj;
    engine::handle ingame_music;
    engine::ref<engine::animation> anim;
    std::vector<std::string> animList;

    // Shots.
    static constexpr float shot_range = 1500;
    static constexpr int ignored_layer = 8;
    static constexpr float head_damage = 150;
    static constexpr float body_damage = 50;
    static constexpr float body_damage_per_upgrade = 25;
    static constexpr int damage_upgrades = 2;
    static constexpr float early_level_damage = 100;  // any hit on levels 1 to 3
    static constexpr int last_early_level = 3;
    static constexpr float miss_penalty = 12;
    static constexpr float late_miss_penalty = 6;  // from this level on
    static constexpr int first_late_level = 8;

    void awake() override;
    void start() override;
    void update() override;
    void fixed_update() override;

    // Firing (fire button, through the rifle holder).
    void Shoot();
    void alarm_enemies();
    void bullet_fired();

    // Scope, bolt and reload.
    std::string GetAnimName(std::string_view na) const;
    void SetActive(bool active);
    void Zoom();
    void ZoomDelta(int plus);
    void Reload();

    // The damage a hit sends on `level`: 100 on levels 1 to 3, else 150 for a head, 50 for a body;
    // each damage upgrade of the rifle above the first level adds 25 to a body hit (up to 100).
    static float hit_damage(int level, bool head, int damage_level = 1);
    static float miss_penalty_for(int level);
    // What the shot through the screen point `mid` of the main camera would meet now; false
    // when it meets nothing (or there is no main camera).
    static bool crosshair_hit(engine::world& w, engine::vec2 mid, rifle_physics::shot_hit& out);
    // What the shot fired now would meet: the crosshair's ray, or with ballistics on the bullet's
    // path bent by its fall and the wind to the range the crosshair's ray meets.
    bool shot_hit_now(rifle_physics::shot_hit& out) const;
    // Where a shot along `direction` meeting something `range` metres off lands instead.
    engine::vec3 shot_offset(float range, const engine::vec3& direction) const;
    // The kick a shot gives the view now: KickPower, scaled down to the scope's field while zoomed.
    float view_kick() const;

    static const engine::message_table& message_table_of();

    // The scope's overlay or the plain one, as Zooming says.
    void show_zoom_panels();

private:
    enum class hit_kind { blocker, golden, enemy, barrel, civilian, scenery };

    void resolve_hit(engine::object& hit, const engine::vec3& point);
    hit_kind classify(const engine::object& target) const;
    void hit_blocker();
    void hand_over_to_kill_cam(engine::object& target, const engine::vec3& point);
    void hit_enemy(engine::object& target, bool head);
    void hit_scenery();
    void apply_miss_penalty();
    void count_miss();  // the rifle's own count and the mission's
    void ask_for_wasted_bullet_line() const;
    void spawn_tracer();
    void spawn_impact(const engine::object& hit, const engine::vec3& point);
    void eject_shell();
    void play_sound(const engine::clip_ptr& clip);
    void play_shot_animation();
    void use_up_round();

    void run_state();
    void state_ready_tick();
    void state_cooling_tick();
    void state_bolt_tick();
    void state_reload_wanted_tick();
    void state_reloading_tick();
    void start_clip(const std::string& pose);  // default clip, cross-fade, others stop
    engine::animation_state* clip_state(const std::string& pose);
    void update_field_of_view();
    void set_roll_and_kick(float roll, float kick);
};

}  // namespace game
