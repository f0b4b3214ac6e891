/*
 * Keeps one rifle of the list selected and passes the player's controls on to it. start() fills an
 * empty list, gives the rifles the camera and selects the one named by the game data. From then on
 * SwitchGun(int) is where CurrentGun changes, and the fire, zoom, reload and breath calls go
 * through CurrentGun, doing nothing while it is empty. Hiding and showing leave the selection
 * alone and pass the rifle along in hidden_gun.
 */
#include "rifle/GunHanddle.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "menus/game_data.hpp"
#include "mission/vocabulary.hpp"

namespace game {

void GunHanddle::start() {
    if (Guns.empty()) {
        // Rifles are numbered from 1, as the weapon carousel shows them: entry 0 stays unused.
        Guns.emplace_back();
        for (Gun* g : owner().get_all_in_children<Gun>(true)) Guns.emplace_back(g);
    }
    engine::camera* cam = FPScamera.get();
    for (const engine::ref<Gun>& g : Guns) {
        Gun* gun = g.get();
        // The unused entry 0 holds no rifle, so the null test is needed on every run of this loop.
        if (!gun || !cam) continue;
        gun->NormalCamera = cam;
        gun->fovTemp = cam->field_of_view;
    }
    // The selected rifle's number is used directly as the index into Guns.
    SwitchGun(game_data::Instance().ist_weapon_no());
}

// With the camera missing or disabled the selection stays as it was. Otherwise all rifles go off
// before the chosen one comes on, so two are never left active by a switch. Index 0 passes the
// range test and selects the empty entry.
void GunHanddle::SwitchGun(int index) {
    engine::camera* cam = FPScamera.get();
    if (!cam) {
        engine::log("GunHanddle: FPScamera is missing");
        return;
    }
    if (!cam->enabled()) return;
    for (const engine::ref<Gun>& g : Guns)
        if (Gun* gun = g.get()) gun->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Guns.size())) return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<std::size_t>(index)];
    if (Gun* gun = CurrentGun.get()) gun->SetActive(true);
}

void GunHanddle::SwitchGun() {
    int next = GunIndex + 1;
    // With three rifles Guns has four entries: from rifle 3 next is 4, which is past the end, so
    // rifle 1 follows.
    SwitchGun(next >= static_cast<int>(Guns.size()) ? first_rifle : next);
}

void GunHanddle::Shoot() {
    if (Gun* gun = CurrentGun.get()) gun->Shoot();
}

void GunHanddle::Zoom() {
    if (Gun* gun = CurrentGun.get()) gun->Zoom();
}

void GunHanddle::Reload() {
    if (Gun* gun = CurrentGun.get()) gun->Reload();
}

void GunHanddle::ZoomAdjust(int delta) {
    if (Gun* gun = CurrentGun.get()) gun->ZoomDelta(delta);
}

void GunHanddle::HoldBreath(float noiseMult) {
    if (Gun* gun = CurrentGun.get())
        if (FPSController* motor = gun->FPSmotor.get()) motor->breathHolderValtarget = noiseMult;
}

void GunHanddle::hold_breath() {
    if (Gun* gun = CurrentGun.get())
        if (FPSController* motor = gun->FPSmotor.get()) motor->hold_breath();
}

void GunHanddle::hide_gun() {
    Gun::Zooming = false;
    Gun* gun = CurrentGun.get();
    // A second call while the rifle is already away stops here and keeps hidden_gun for
    // show_gun().
    if (!gun || !gun->owner().active_self()) return;
    gun->owner().set_active(false);
    hidden_gun = CurrentGun;
}

// The rifle put away comes back as it was (its rounds, its bolt), out of the scope.
void GunHanddle::show_gun() {
    Gun* gun = hidden_gun.get();
    hidden_gun = nullptr;
    // If another rifle was selected meanwhile, the hidden one stays away.
    if (!gun || gun != CurrentGun.get()) return;
    gun->owner().set_active(true);
    gun->show_zoom_panels();
}

const engine::message_table& GunHanddle::message_table_of() {
    static const engine::message_table t{
        engine::receive<static_cast<void (GunHanddle::*)(int)>(&GunHanddle::SwitchGun)>("SwitchGun"),
        engine::receive<&GunHanddle::Shoot>("Shoot"),
        engine::receive<&GunHanddle::Zoom>("Zoom"),
        engine::receive<&GunHanddle::Reload>("Reload"),
        engine::receive<&GunHanddle::ZoomAdjust>("ZoomAdjust"),
        engine::receive<&GunHanddle::HoldBreath>("HoldBreath"),
        engine::receive<&GunHanddle::hold_breath>("hold_breath"),
        engine::receive<&GunHanddle::hide_gun>(msg::hide_gun),
        engine::receive<&GunHanddle::show_gun>(msg::show_gun),
    };
    return t;
}

}  // namespace game
