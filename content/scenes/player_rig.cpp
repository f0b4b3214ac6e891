/*
 * Turns a player object into the mission's working rig by adding behaviours to parts found by path
 * and wiring them to cameras, templates and the HUD. The view controller is set up first, since
 * each rifle is given a pointer to it; the root's behaviours follow, then one Gun for each child
 * of the rifles node, and finally the launcher. A behaviour already present on a part is reused. A
 * missing view, rifles node or launcher part is passed over, but several HUD members are used
 * directly and must be set.
 */
#include "content/scenes/player_rig.hpp"
#include "content/templates/template_names.hpp"

#include <string_view>

#include "engine/anim/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/audio/audio_source.hpp"
#include "content/models/rifle_models.hpp"
#include "content/scenes/scene_audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/store_service.hpp"
#include "menus/store_selection.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/left_handed_setting.hpp"
#include "rifle/FPSController.hpp"
#include "rifle/FPSInputController.hpp"
#include "rifle/Gun.hpp"
#include "rifle/GunHanddle.hpp"
#include "rifle/MouseLook.hpp"
#include "rifle/WeaponController.hpp"
#include "rifle/WeaponLauncher.hpp"
#include "content/templates/rig_paths.hpp"
#include "survival/player_damage_controller.hpp"

namespace content {

namespace {

using engine::object;

// Paths inside the player template.
constexpr const char* view_path = "FPSView";
// These paths follow one chain of nodes, so renaming a node in the player template breaks the
// lookup of that node and of the paths that run through it.
constexpr const char* camera_path = "FPSView/MainCamera";
constexpr const char* gun_camera_path = "FPSView/MainCamera/GunCamera";
constexpr const char* rifles_path = "FPSView/MainCamera/GunCamera/Rifles";
constexpr const char* golden_bullet_path = "FPSView/MainCamera/golden_bullet_pos";
// Fields of view of the scope's steps.
const std::vector<float> zoom_steps{40, 30, 20};

// Returns the behaviour the object already has, or adds one. An existing one keeps the settings
// that the caller does not overwrite.
template <class T> T& ensure(object& o) {
    if (T* b = o.get<T>()) return *b;
    return o.add<T>();
}

// Gives null both when the path does not exist and when the object there has no camera; callers
// store that null as it is.
engine::camera* camera_at(const object& player, const char* path) {
    const object* o = player.find_child(path);
    return o ? o->get<engine::camera>() : nullptr;
}

// An unknown template name gives an empty handle and no message, so the rifle or launcher is still
// set up with that one field empty.
engine::handle template_handle(engine::world& w, std::string_view name) {
    const object* t = w.find_template(name);
    return t ? t->self() : engine::handle{};
}

// Called once for each rifle model, with the same motor and HUD parts each time. The motor is null
// when the player has no view node. The two zoom panels, the clip panel and the head-shot object
// are used without a test, so the HUD must supply them.
void equip_rifle(engine::world& w, object& rifle, const object& player, game::FPSController* motor,
                 const mission_hud& hud, engine::handle music) {
    auto& gun = ensure<game::Gun>(rifle);
    gun.NormalCamera = camera_at(player, camera_path);
    gun.FPSmotor = motor;
    // Each rifle gets the same three steps. A smaller field of view magnifies more, so 20 is the
    // closest look and 40 the widest.
    gun.ZoomFOVLists = zoom_steps;
    gun.anim = rifle.get<engine::animation>();
    gun.audiosource = rifle.get<engine::audio_source>();
    gun.Bullets = template_handle(w, "tracer");
    gun.Shell = template_handle(w, "shell");
    gun.ImpactDust = template_handle(w, template_names::impact_dust);
    gun.ImpactSparks = template_handle(w, template_names::impact_sparks);
    if (const object* spawn = rifle.find_child(rifle_paths::shell_spawn)) gun.ShellSpawn = spawn->self();
    gun.golden_bullet_obj = template_handle(w, "golden_bullet");
    if (const object* pos = player.find_child(golden_bullet_path)) gun.golden_bullet_pos = pos->self();
    gun.zoom_panel = hud.zoom_panel->self();
    gun.non_zoom_panel = hud.non_zoom_panel->self();
    gun.zoom_slider = hud.zoom_slider;
    gun.clip_size_panel = hud.clip_panel->self();
    gun.head_shot_obj = hud.head_shot->self();
    gun.ingame_music = music;
    give_rifle_sounds(gun);
}

// The launcher raised in place of the rifles: it fires the mission's rockets from its muzzle,
// locks on a vehicle held in its aim and hands the lock to its rockets.
void equip_launcher(engine::world& w, object& player, const mission_hud& hud) {
    // The four nodes are looked up before anything is added, so a template lacking one of them
    // leaves the rig without a half-wired launcher. In that case no WeaponController is added here
    // either.
    object* holder = player.find_child(content::player_paths::weapon_holder);
    object* launcher_obj = player.find_child(content::player_paths::launcher);
    object* rifles = player.find_child(rifles_path);
    object* model = player.find_child(content::player_paths::launcher_model);
    if (!holder || !launcher_obj || !rifles || !model) {
        engine::log("player template: no launcher; the rifle is the only weapon");
        return;
    }
    auto& launcher = ensure<game::WeaponLauncher>(*launcher_obj);
    launcher.Missile = template_handle(w, "player_rocket");
    // The muzzle is not among the required nodes: without it MissileOuter keeps what it had and
    // the rest of the launcher is still set up.
    if (const object* muzzle = player.find_child(content::player_paths::launcher_muzzle))
        launcher.MissileOuter = {muzzle->self()};
    launcher.Muzzle = template_handle(w, "muzzle_flash");
    launcher.NumBullet = 1;
    launcher.Spread = 0.3f;
    launcher.Seeker = true;
    launcher.is_rocket_launcher = true;
    launcher.Owner = player.self();
    give_launcher_sounds(launcher);
    auto& controller = ensure<game::WeaponController>(*holder);
    // The two lists run in parallel: entry 0 is the rifles and entry 1 the launcher. The rifles
    // are driven by Gun and not by a WeaponLauncher, so entry 0 of WeaponLists is an empty handle
    // that keeps the launcher at index 1.
    controller.weapon_models = {rifles->self(), model->self()};
    controller.WeaponLists = {{}, launcher_obj->self()};
    if (hud.change_weapon) controller.change_weapon = hud.change_weapon->self();
}

// The rifle is lowered while a panel is up, so their buttons are never under it; held in the
// left hand, it is drawn mirrored.
void hold_rifle_clear_of_panels(engine::world& w, game::FPSController& motor, const mission_hud& hud) {
    auto* gui = hud.root ? hud.root->get<game::InGameGUI>() : nullptr;
    if (gui) {
        using G = game::InGameGUI;
        if (hud.start_panel) motor.covering_panels.push_back(hud.start_panel->self());
        // The loop runs over pointers to members: each names a handle field of InGameGUI, and
        // gui->*panel reads it. The handles are read now, so the HUD must have filled them
        // already. A panel added to InGameGUI later must also be named here for the rifle to be
        // lowered under it.
        for (engine::handle G::*panel : {&G::pause_panel, &G::level_success_panel, &G::doubled_panel,
                                         &G::level_fail_panel, &G::rate_us_panel, &G::share_us_panel,
                                         &G::share_added_coins, &G::store_panel, &G::loading_obj})
            motor.covering_panels.push_back(gui->*panel);
        // The store's nec_panel is a field of store_selection and not of InGameGUI, so the loop
        // above cannot reach it.
        if (object* store = gui->store_panel.get())
            if (auto* selection = store->get<game::store_selection>()) motor.covering_panels.push_back(selection->nec_panel);
    }
    // The dialogs are found through the advertising bridge's object, so the bridge has to exist
    // before the rig is equipped; build_mission_scene keeps that order.
    if (object* dialogs = w.find("ad_bridge/CustomCanvas/Panel"))
        for (object* d : dialogs->children()) motor.covering_panels.push_back(d->self());
    // Relies on equip_player having set GunView just before this call. The chosen hand is read
    // once, while the rig is built.
    if (engine::camera* gun_view = motor.GunView.get())
        gun_view->mirror_x = game::left_handed_setting::chosen(engine::store_of(w));
}

}  // namespace

void equip_player(engine::world& w, engine::object& player, const mission_hud& hud, engine::handle music) {
    game::FPSController* motor = nullptr;
    // Without a view node the motor stays null, and the rifles below are given that null.
    if (object* view = player.find_child(view_path)) {
        motor = &ensure<game::FPSController>(*view);
        motor->FPSCamera = camera_at(player, camera_path);
        motor->GunView = camera_at(player, gun_camera_path);
        hold_rifle_clear_of_panels(w, *motor, hud);
    }
    auto& look = ensure<game::MouseLook>(player);
    look.slider_obj = hud.zoom_slider_area->self();
    look.slider_tex = hud.zoom_slider_area->self();
    // The fire buttons' receiver takes the rifle holder of its own object when it is made.
    auto& holder = ensure<game::GunHanddle>(player);
    holder.FPScamera = camera_at(player, camera_path);
    ensure<game::FPSInputController>(player);
    auto& health = ensure<game::player_damage_controller>(player);
    health.damage_shower_texture = hud.damage_overlay;
    // The scratches may be absent from the HUD and then become an empty handle; the in-game panel
    // on the next line has to be there.
    health.scraths = hud.scratches ? hud.scratches->self() : engine::handle{};
    health.ingame_panel = hud.ingame_panel->self();
    health.ragdol_player = template_handle(w, "player_ragdoll");
    // The holder lists the rifles on its first frame, in this order: rifle n at entry n.
    if (object* rifles = player.find_child(rifles_path))
        for (object* rifle : rifles->children()) equip_rifle(w, *rifle, player, motor, hud, music);
    equip_launcher(w, player, hud);
}

}  // namespace content
