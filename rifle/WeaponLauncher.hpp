#pragma once
// A launcher: each allowed shot sends `NumBullet` projectiles from its muzzle points along its
// aim, pushed by `ForceShoot`; shots come at most every 2 x `FireRate`, from a magazine that
// reloads. The rocket launcher also spends the mission's rockets and shows them on the HUD.
// A seeking launcher locks a target held in its aim cone for `TimeToLock` seconds and hands it
// to its rockets.

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/messages/message.hpp"
#include "rifle/WeaponBase.hpp"

namespace engine {
class audio_source;
}

namespace game {

class InGameGUI;

class WeaponLauncher : public engine::behaviour_of<WeaponLauncher>, public WeaponBase {
public:
    static constexpr const char* type_name = "WeaponLauncher";

    std::vector<engine::handle> MissileOuter;  // muzzle points, used in turn
    engine::handle Missile;                    // projectile template
    float FireRate = 0.1f;
    float Spread = 1;
    float ForceShoot = 8000;
    int NumBullet = 1;
    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;
    bool ShowHUD = false;
    float DistanceLock = 200;
    float TimeToLock = 2;
    float AimDirection = 0.8f;
    bool Seeker = false;
    engine::handle Shell;
    float ShellLifeTime = 4;
    std::vector<engine::handle> ShellOuter;
    int ShellOutForce = 300;
    engine::handle Muzzle;
    float MuzzleLifeTime = 0.02f;
    std::vector<engine::clip_ptr> SoundGun;
    engine::clip_ptr SoundReloading;
    engine::clip_ptr SoundReloaded;
    float timetolockcount = 0;
    float nextFireTime = 0;
    engine::handle target;  // the locked target
    engine::vec3 torqueTemp{};
    float reloadTimeTemp = 0;
    engine::ref<engine::audio_source> audio;
    bool Reloading = false;
    float ReloadingProcess = 0;
    bool is_rocket_launcher = false;
    int rockets_remaining = 0;
    engine::ref<InGameGUI> gui_script;
    engine::handle player_bullet;  // template of a non-rocket launcher's visible bullet
    float screen_width_mid = 0;
    float screen_height_mid = 0;
    int muzzle_waiter = 0;
    int shell_waiter = 0;
    int currentOuter = 0;

    void start() override;
    void update() override;

    void Shoot();
    void increase_rockets(int count) { rockets_remaining += count; }

    static const engine::message_table& message_table_of();

    static constexpr float ray_range = 1500;
    static constexpr float bullet_reach = 150;  // a straight bullet's aim when nothing is hit

private:
    bool may_shoot();
    engine::object& shot_origin();
    void flash(engine::object& origin);
    void launch(engine::object& origin);
    void eject_case();
    void spin();
    void lock_on();
    void reload();
    void play(const engine::clip_ptr& clip);
    void restart_lock();
};

}  // namespace game
