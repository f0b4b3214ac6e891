/*
 * Fires projectiles on request and runs the spin, target lock and reload between shots. Shoot()
 * passes the checks in may_shoot(), pays for the shot, picks one muzzle point and launches every
 * projectile of the shot from it, then ejects a case and plays a sound. update() works on the
 * state the shots leave behind: it slows the spin Shoot() started, keeps the target that launch()
 * gives to missiles, and refills Ammo once it has run out. Times are compared as moments on the
 * world clock.
 */
#include "rifle/WeaponLauncher.hpp"

#include <string>

#include "enemies/enemy_spawner.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/random/random.hpp"
#include "engine/render/camera.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Damage.hpp"
#include "rifle/MoverMissile.hpp"
#include "rifle/player_bullet_mover.hpp"
#include "rifle/rifle_util.hpp"

namespace game {

const engine::message_table& WeaponLauncher::message_table_of() {
    static const engine::message_table table{
        engine::receive<&WeaponLauncher::Shoot>("Shoot"),
        engine::receive<&WeaponLauncher::increase_rockets>("increase_rockets"),
    };
    return table;
}

void WeaponLauncher::start() {
    if (!Owner.get()) Owner = owner().root().self();
    audio = owner().get<engine::audio_source>();
    // A launcher without a sound source gets one here, so the shot and reload sounds have
    // somewhere to play.
    if (!audio) audio = &owner().add<engine::audio_source>();
    if (is_rocket_launcher) {
        gui_script = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
        if (InGameGUI* gui = gui_script.get()) {
            gui->rocket_remaining = enemy_spawner::max_rockets;
            rockets_remaining = enemy_spawner::max_rockets;
        }
    }
    engine::vec2 mid = rifle_util::screen_centre(w());
    screen_width_mid = mid.x;
    screen_height_mid = mid.y;
}

// ---- firing -------------------------------------------------------------------------------

bool WeaponLauncher::may_shoot() {
    if (is_rocket_launcher && rockets_remaining < 1) return false;
    // Refilling to one before each shot lets the decrement in Shoot() end at zero instead of
    // running ever further below it.
    if (InfinityAmmo) Ammo = 1;
    else if (Ammo < 1) return false;
    // nextFireTime already lies one FireRate after the last shot. With FireRate 0.1, a shot at 5.0
    // stores 5.1 and the next is allowed once the clock passes 5.2.
    return w().time().time() > nextFireTime + FireRate;
}

void WeaponLauncher::Shoot() {
    if (!may_shoot()) return;
    if (is_rocket_launcher) {
        --rockets_remaining;
        if (InGameGUI* gui = gui_script.get()) gui->rocket_remaining = rockets_remaining;
    }
    nextFireTime = w().time().time();
    torqueTemp = TorqueSpeedAxis;
    --Ammo;
    engine::object& origin = shot_origin();
    flash(origin);
    if (Missile.get())
        for (int i = 0; i < NumBullet; ++i) launch(origin);
    eject_case();
    rifle_util::play_one_of(w().rng(), audio.get(), SoundGun);
    nextFireTime += FireRate;
}

// Each call moves on to the next muzzle point, so it is called once per shot. With two points the
// index runs 0, 1, 0. An empty list, or a point that no longer exists, gives the launcher itself.
engine::object& WeaponLauncher::shot_origin() {
    if (MissileOuter.empty()) return owner();
    auto index = static_cast<std::size_t>(currentOuter);
    if (++currentOuter >= static_cast<int>(MissileOuter.size())) currentOuter = 0;
    engine::object* point = MissileOuter[index].get();
    return point ? *point : owner();
}

void WeaponLauncher::flash(engine::object& origin) {
    const engine::object* muzzle = Muzzle.get();
    // Two shots pass without a flash and the third makes one and restarts the count. Without a
    // muzzle template the count does not move.
    if (!muzzle || ++muzzle_waiter <= 2) return;
    muzzle_waiter = 0;
    engine::object& made = w().instantiate(*muzzle, origin.position(), origin.rotation(), &origin);
    w().destroy(made, MuzzleLifeTime);
}

void WeaponLauncher::launch(engine::object& origin) {
    engine::random& rng = w().rng();
    engine::vec3 spread{rng.range(-Spread, Spread), rng.range(-Spread, Spread), rng.range(-Spread, Spread)};
    // Spread is in hundredths of the unit forward vector: a Spread of 1 shifts each axis by at
    // most 0.01, roughly half a degree.
    engine::vec3 direction = owner().forward() + spread / 100.0f;
    engine::camera* cam = engine::camera::main();
    if (!is_rocket_launcher && player_bullet.get() && cam) {
        engine::ray r = cam->screen_point_to_ray({screen_width_mid, screen_height_mid});
        // The aim starts as a point straight ahead of the camera and is replaced by the hit point
        // when the ray through the screen centre strikes something. The bullet leaves from the
        // muzzle point but flies to this aim, so it meets what the crosshair covers.
        engine::vec3 aim = cam->owner().position() + owner().forward() * bullet_reach;
        engine::raycast_hit hit;
        if (auto* physics = w().service<engine::physics_world>();
            physics && physics->raycast(r.origin, r.direction, ray_range, engine::all_layers, hit))
            aim = hit.point;
        engine::object& bullet = w().instantiate(*player_bullet.get(), origin.position(), origin.rotation());
        if (auto* mover = bullet.get<player_bullet_mover>()) mover->target = aim;
        else engine::log("WeaponLauncher: the bullet \"" + std::string(bullet.name()) + "\" has no player_bullet_mover; it stays put");
        return;
    }
    engine::object& missile = w().instantiate(*Missile.get(), origin.position(), engine::look_rotation(engine::normalize(direction)));
    if (auto* damage = missile.get<Damage>()) damage->Owner = Owner;
    if (auto* mover = missile.get<MoverMissile>()) {
        mover->Owner = Owner;
        // An empty target is passed on as it is when nothing is locked.
        mover->Target = target;
    }
    auto* body = missile.get<engine::rigid_body>();
    if (!body) return;
    const engine::object* shooter = Owner.get();
    // The inherited velocity is set before the push, so that the launch force adds to the
    // shooter's motion instead of being overwritten.
    if (auto* owner_body = shooter ? shooter->get<engine::rigid_body>() : nullptr; RigidbodyProjectile && owner_body)
        body->set_velocity(owner_body->velocity());
    body->add_force(engine::normalize(direction) * ForceShoot);
}

void WeaponLauncher::eject_case() {
    const engine::object* shell = Shell.get();
    // Three shots pass without a case and the fourth ejects one.
    if (!shell || ++shell_waiter <= 3) return;
    shell_waiter = 0;
    engine::object* point = ShellOuter.empty() ? &owner() : ShellOuter.front().get();
    if (!point) point = &owner();
    engine::object& made = w().instantiate(*shell, point->position(), rifle_util::random_rotation(w().rng()));
    w().destroy(made, ShellLifeTime);
    if (auto* body = made.get<engine::rigid_body>()) body->add_force(point->forward() * static_cast<float>(ShellOutForce));
}

// ---- each frame ---------------------------------------------------------------------------

void WeaponLauncher::update() {
    // Outside play the spin, lock and reload stand still. A launcher with no HUD reference carries
    // on regardless.
    if (InGameGUI* gui = gui_script.get(); gui && gui->Mode != InGameGUI::mode_playing) return;
    spin();
    if (Seeker) lock_on();
    reload();
}

void WeaponLauncher::spin() {
    engine::object* spun = TorqueObject.get();
    if (!spun) return;
    float dt = w().time().delta_time();
    spun->rotate(torqueTemp * dt);
    // The spin loses a share dt of itself each frame, 2 percent at 0.02 seconds. The cap at 1
    // makes a frame longer than a second stop it dead rather than turn it backwards.
    torqueTemp = torqueTemp - torqueTemp * std::min(1.0f, dt);
}

void WeaponLauncher::restart_lock() {
    timetolockcount = w().time().time();
    target = {};
}

void WeaponLauncher::lock_on() {
    float now = w().time().time();
    for (const engine::handle& h : targets(w())) {
        const engine::object* o = h.get();
        // No target is taken until TimeToLock has passed since the last restart_lock(). When
        // several objects are in the cone, the last one in the list wins.
        if (o && facing(owner(), *o) >= AimDirection && now > timetolockcount + TimeToLock) target = h;
    }
    const engine::object* locked = target.get();
    // A target beyond DistanceLock or out of the cone is dropped, and the wait for a new lock
    // starts over.
    if (locked && (engine::distance(locked->position(), owner().position()) > DistanceLock ||
                   facing(owner(), *locked) <= AimDirection))
        restart_lock();
}

void WeaponLauncher::reload() {
    float now = w().time().time();
    // Running empty also drops the lock. The Reloading flag lets this block run once per reload,
    // so the start time and the sound are not restarted each frame.
    if (!Reloading && Ammo <= 0) {
        restart_lock();
        Reloading = true;
        reloadTimeTemp = now;
        play(SoundReloading);
    }
    if (!Reloading) return;
    // The share of the reload still to go: 1 at the start, 0.25 after 1.5 seconds of a 2 second
    // reload.
    ReloadingProcess = (reloadTimeTemp + ReloadTime - now) / ReloadTime;
    if (now < reloadTimeTemp + ReloadTime) return;
    Reloading = false;
    play(SoundReloaded);
    Ammo = AmmoMax;
}

void WeaponLauncher::play(const engine::clip_ptr& clip) {
    if (engine::audio_source* source = audio.get(); source && clip) source->play_one_shot(clip);
}

}  // namespace game
