/*
 * Routes touch, key and message input to the weapon in use. start() looks up the button and the
 * HUD and caches the screen centre; update() then aims the crosshair and reads input while the HUD
 * allows fire. CurrentWeapon is the shared index into the model, launcher and button image lists,
 * and change_weapon_pressed() keeps the display in step with it. Firing itself is left to the
 * WeaponLauncher on the selected object, which applies its own ammunition and timing rules.
 */
#include "rifle/WeaponController.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_system.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/Gun.hpp"
#include "rifle/WeaponLauncher.hpp"
#include "rifle/rifle_util.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& WeaponController::message_table_of() {
    // Built once, on the first call. Senders use these strings, so renaming a method must not
    // change its string.
    static const engine::message_table table{
        engine::receive<&WeaponController::LaunchWeapon>("LaunchWeapon"),
        engine::receive<&WeaponController::LaunchWeaponAt>("LaunchWeaponAt"),
        engine::receive<&WeaponController::change_weapon_pressed>("change_weapon_pressed"),
    };
    return table;
}

void WeaponController::start() {
    if (engine::object* b = w().find("fire_btn")) fire_btn = b->self();
    else engine::log("WeaponController: no \"fire_btn\"; the launcher fires from the keyboard only");
    for (int i = 0; i < static_cast<int>(weapon_models.size()); ++i) show_model(i, i == CurrentWeapon);
    // Clearing play_anim is what lets update() read the fire button; the F key does not depend on
    // it.
    play_anim = false;
    gui_script = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    if (InGameGUI* gui = gui_script.get(); gui && CurrentWeapon == launcher_index) gui->should_show_crosshair = true;
    engine::vec2 mid = rifle_util::screen_centre(w());
    screen_width_mid = mid.x;
    screen_height_mid = mid.y;
    raycasting_screen_vector = {mid.x, mid.y, 0};
}

void WeaponController::update() {
    InGameGUI* gui = gui_script.get();
    // can_fire holds back the G key too, while a message that calls a method directly bypasses
    // this test.
    if (!gui || gui->Mode != InGameGUI::mode_playing || !gui->can_fire) return;
    if (CurrentWeapon == launcher_index) aim_crosshair(*gui);
    if (!play_anim) read_fire_touches();
    if (auto* in = w().service<engine::input>()) {
        if (in->get_key(engine::key::f)) LaunchWeapon();
        if (in->get_key_down(engine::key::g)) change_weapon_pressed();
    }
}

void WeaponController::aim_crosshair(InGameGUI& gui) {
    engine::camera* cam = engine::camera::main();
    auto* physics = w().service<engine::physics_world>();
    bool on_enemy = false;
    engine::raycast_hit hit;
    if (cam && physics) {
        engine::ray r = cam->screen_point_to_ray({screen_width_mid, screen_height_mid});
        if (physics->raycast(r.origin, r.direction, ray_range, engine::all_layers, hit))
            if (const engine::object* o = hit.object.get())
                on_enemy = o->compare_tag(tag::Enemy) || o->compare_tag(tag::enemy_soldier);
    }
    // Written on every call, with a miss or a missing camera counting as no enemy, so red does not
    // linger.
    gui.red_cross_hair = on_enemy;
}

void WeaponController::read_fire_touches() {
    const engine::object* button = fire_btn.get();
    auto* ui = w().service<engine::ui_system>();
    auto* in = w().service<engine::input>();
    if (!button || !ui || !in) return;
    // A held finger asks for a shot each frame, and two fingers on the button ask twice; the
    // launcher's fire interval spaces the shots.
    for (const engine::touch& t : in->touches())
        if (t.is_down() && ui->contains(*button, t.position)) LaunchWeapon();
}

void WeaponController::LaunchWeapon() {
    if (CurrentWeapon < 0 || CurrentWeapon >= static_cast<int>(WeaponLists.size())) return;
    // With an empty handle or an object without a WeaponLauncher, firing does nothing.
    if (engine::object* o = WeaponLists[static_cast<std::size_t>(CurrentWeapon)].get())
        if (auto* launcher = o->get<WeaponLauncher>()) launcher->Shoot();
}

void WeaponController::LaunchWeaponAt(int index) {
    CurrentWeapon = index;
    LaunchWeapon();
}

void WeaponController::change_weapon_pressed() {
    // The scope comes down before the rifle does.
    if (CurrentWeapon == 0 && Gun::Zooming) w().send_to_tagged(tag::Player, "Zoom"_n);
    show_model(CurrentWeapon, false);
    // The launcher is the last weapon: 0 goes to 1, and 1 goes back to 0. The old model has to be
    // hidden before the index moves on.
    CurrentWeapon = CurrentWeapon + 1 > launcher_index ? 0 : CurrentWeapon + 1;
    show_model(CurrentWeapon, true);
    auto index = static_cast<std::size_t>(CurrentWeapon);
    if (engine::object* b = change_weapon.get(); b && index < change_btn_texs.size())
        if (auto* picture = b->get<engine::image>()) picture->texture = change_btn_texs[index];
    if (InGameGUI* gui = gui_script.get()) {
        gui->should_show_crosshair = CurrentWeapon == launcher_index;
        if (CurrentWeapon != launcher_index) gui->red_cross_hair = false;
    }
}

void WeaponController::show_model(int index, bool on) {
    // Indices outside the list are ignored, so a weapon may lack a model.
    if (index < 0 || index >= static_cast<int>(weapon_models.size())) return;
    mission_util::set_active(weapon_models[static_cast<std::size_t>(index)], on);
}

}  // namespace game
