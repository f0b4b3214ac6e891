#include "content/scenes/scene_templates.hpp"

#include <string>

#include "content/scenes/kill_cam_template.hpp"
#include "content/scenes/scene_audio.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/scene_sounds.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

#include "content/models/soldier_model.hpp"
#include "content/templates/template_names.hpp"
#include "content/templates/templates.hpp"
#include "content/models/vehicle_models.hpp"
#include "enemies/enemy_bullet_mover.hpp"
#include "enemies/enemy_controller.hpp"
#include "contracts/civilian_walker.hpp"
#include "contracts/convoy_rocket.hpp"
#include "contracts/convoy_truck.hpp"
#include "contracts/named_target.hpp"
#include "enemies/enemy_damage.hpp"
#include "enemies/enemy_weapon_controller.hpp"
#include "enemies/bird_movement_1.hpp"
#include "enemies/enemy_attacking_1.hpp"
#include "enemies/heli_controller.hpp"
#include "enemies/humvee_controller.hpp"
#include "rifle/Damage.hpp"
#include "rifle/MoverMissile.hpp"
#include "rifle/player_bullet_mover.hpp"
#include "survival/air_strike_movement.hpp"
#include "enemies/enemy_movement1.hpp"
#include "enemies/enemy_movement2.hpp"
#include "enemies/enemy_properties.hpp"
#include "enemies/health_bar_controller.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/rigid_body.hpp"
#include "presentation/destroy_after.hpp"
#include "presentation/hit_mark.hpp"
#include "survival/on_barrel_explode.hpp"
#include "presentation/min_screen_size.hpp"
#include "presentation/move_forward.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

// An empty template of this name is the "already done" flag. It lives in the world itself, so each
// new world is registered and equipped afresh.
constexpr std::string_view registered_marker = "content_templates_registered";
constexpr float eye_height = 1.6f;

// Builds only the hierarchy, the tags and a camera at eye height, with no game behaviour. It is
// created under the player template's own name, so the next player_template call finds it and
// builds no second one.
engine::object& stand_in_player(engine::world& w) {
    engine::object& root = w.create_template(std::string(player_template_name));
    root.set_tag(game::tag::Player);
    engine::object& view = kit::point(w, root, "FPSView", {0, eye_height, 0});
    engine::object& eye = kit::point(w, view, "MainCamera");
    eye.set_tag(game::tag::MainCamera);
    eye.add<engine::camera>();
    return root;
}

// A tag, a visible capsule and a box to hit, and no behaviour: equip_muzzle finds no shooter on it
// to set. The bird family gets the Enemy tag, every other family enemy_soldier.
engine::object& stand_in_soldier(engine::world& w, const enemy_template_info& info) {
    engine::object& root = w.create_template(info.name);
    root.set_tag(info.family == enemy_family::bird ? game::tag::Enemy.id() : game::tag::enemy_soldier.id());
    engine::object& body = kit::point(w, root, "body", {0, 0.9f, 0});
    body.set_local_scale({0.6f, 0.9f, 0.6f});
    body.add<engine::mesh_renderer>(engine::primitive::capsule, engine::material({0.35f, 0.4f, 0.25f, 1}));
    body.add<engine::box_collider>(engine::vec3{1, 2, 1});
    return root;
}

// How long each effect stays in the scene, in seconds of game time.
struct effect_life {
    std::string_view name;
    float seconds;
};
constexpr effect_life effect_lives[] = {
    {template_names::blood, 1.0f},          {template_names::muzzle_flash, 0.1f},
    {template_names::impact_dust, 0.6f},    {template_names::impact_sparks, 0.15f},
    {template_names::explosion, 3.0f},      {template_names::barrel_explosion, 3.0f},
    {template_names::air_strike_explosion, 3.0f},
};
constexpr float tracer_speed = 150.0f;  // units per second: a streak the eye can follow
// Name of the child that equip_effects looks for under the tracer and bullet templates; one
// without such a child is left as it is.
constexpr const char* tracer_streak = "Streak";

// The weapons enemies carry: seconds between shots, the range that arms them by itself (0:
// only an alarm does), and whether rockets come with the bullets.
struct weapon_setting {
    float fire_rate;
    float min_distance;
    bool has_rocket;
};
constexpr weapon_setting rifleman_rifle{1.0f, 0, false};
// With seconds between shots, 0.3 is about 3.3 shots a second for the humvee and 0.25 is 4 for the
// helicopter. Only the helicopter's setting makes equip_weapon look up a rocket template.
constexpr weapon_setting humvee_gun{0.3f, 200, false};
constexpr weapon_setting helicopter_gun{0.25f, 260, true};
constexpr float enemy_rocket_damage = 10;
// The player's rocket: `Speed` is scaled by the physics step (6000 x 0.02 s: 120 units a second).
constexpr float player_rocket_speed = 6000;
constexpr int player_rocket_damage = 100;
constexpr std::string_view soldier_weapon = "Weapon";

// Get-or-add: a behaviour already on the object is reused and its fields are then overwritten by
// the caller, so equipping never puts a second copy beside the first.
template <class T> T& ensure(engine::object& o) {
    if (T* b = o.get<T>()) return *b;
    return o.add<T>();
}

// The name is resolved at the moment of the call, so the template must be registered by then; one
// created later is not picked up. A miss gives an empty handle without a log line.
engine::handle template_handle(const engine::world& w, std::string_view name) {
    const engine::object* t = w.find_template(name);
    return t ? t->self() : engine::handle{};
}

// Unlike template_handle this logs a miss, so call it only for children the template is expected
// to have.
engine::handle child_handle(const engine::object& root, const char* path) {
    const engine::object* c = root.find_child(path);
    if (!c) engine::log("template \"" + root.name() + "\" has no \"" + path + "\"");
    return c ? c->self() : engine::handle{};
}

// The health bar above the head shrinks its "Fill" with the soldier's health.
engine::handle equip_health_bar(engine::object& soldier) {
    engine::object* bar = soldier.find_child(soldier_paths::health_bar);
    if (!bar) {
        engine::log("template \"" + soldier.name() + "\" has no health bar");
        return {};
    }
    ensure<game::health_bar_controller>(*bar).fg_object = child_handle(soldier, soldier_paths::health_fill);
    // The wound's spray and patch hear the same health as the bar.
    auto& mark = ensure<game::hit_mark>(*bar);
    // Both paths start at the soldier's root, so the search runs from `soldier` although the
    // component sits on the bar.
    mark.wound = child_handle(soldier, soldier_paths::wound_from_root);
    mark.spray = child_handle(soldier, soldier_paths::spray_from_root);
    return bar->self();
}

// An automatic weapon on `weapon`, firing from `muzzle`.
void equip_weapon(engine::world& w, engine::object& weapon, engine::handle muzzle, const weapon_setting& s) {
    auto& gun = ensure<game::enemy_weapon_controller>(weapon);
    gun.bullet = template_handle(w, template_names::enemy_bullet);
    gun.muzzle_flash = template_handle(w, template_names::muzzle_flash);
    gun.bullet_pos = muzzle;
    gun.fire_rate = s.fire_rate;
    gun.min_distance = s.min_distance;
    gun.has_rocket = s.has_rocket;
    // Without rockets the field keeps whatever it held; `has_rocket` is written in either case.
    if (s.has_rocket) gun.rocket = template_handle(w, template_names::enemy_rocket);
}

// The part shared by the rifleman, the patrol rifleman and the officer: damage, blood, blasts and
// the health bar. It must run before equip_rifleman, which fetches the enemy_damage attached here.
// The officer gets no weapon from this or any later step here, only named_target.
void equip_state_graph_soldier(engine::world& w, engine::object& soldier) {
    auto& damage = ensure<game::enemy_damage>(soldier);
    damage.navmesh = soldier.get<engine::nav_agent>();
    damage.animator = soldier.get_in_children<engine::animator>();
    damage.blood = template_handle(w, template_names::blood);
    damage.air_strike_explosion = template_handle(w, template_names::air_strike_explosion);
    damage.barrel_explosion = template_handle(w, template_names::barrel_explosion);
    damage.health_dis_contrl = equip_health_bar(soldier);
    ensure<game::enemy_properties>(soldier);
}

// The rifleman walks, takes cover and fires through enemy_movement1.
void equip_rifleman(engine::world& w, engine::object& soldier) {
    // An unseen pivot at the chest turns to the player; the alarm arms it. Its muzzle point
    // comes from the level data (equip_muzzle).
    engine::object* weapon = soldier.find_child(soldier_weapon);
    // A model without its own weapon child gets an empty one 1.4 above the soldier's root, so the
    // gun always has an object to sit on.
    if (!weapon) weapon = &kit::point(w, soldier, std::string(soldier_weapon), {0, 1.4f, 0});
    equip_weapon(w, *weapon, {}, rifleman_rifle);
    // The controller is sure to be there, since equip_weapon has just ensured it. The flag is set
    // on the rifleman's gun only, not on the vehicles', which go through the same equip_weapon.
    weapon->get<game::enemy_weapon_controller>()->holds_for_kill_cam = true;
    auto& m = ensure<game::enemy_movement1>(soldier);
    m.anim = soldier.get_in_children<engine::animator>();
    m.navmesh = soldier.get<engine::nav_agent>();
    // Filled only because equip_state_graph_soldier has already run on this template.
    m.en_dam = soldier.get<game::enemy_damage>();
}

// The patrol rifleman strolls through enemy_movement2 and, once he has reacted, fights through
// enemy_attacking_1, which fires his shots itself; it waits disabled until the hand-over.
void equip_patrol_rifleman(engine::world& w, engine::object& soldier) {
    // The calm and the fighting behaviour share one animator and one agent, found once here and
    // copied to the second, so the hand-over goes on with the same pair.
    auto& calm = ensure<game::enemy_movement2>(soldier);
    calm.anim_controller = soldier.get_in_children<engine::animator>();
    calm.agent = soldier.get<engine::nav_agent>();
    auto& attack = ensure<game::enemy_attacking_1>(soldier);
    attack.anim_controller = calm.anim_controller;
    // The attack needs the object that carries the animator as well as the component. That object
    // may be a child of the soldier, so it is taken from the animator's owner; with no animator
    // the handle stays as it was.
    if (engine::animator* a = calm.anim_controller.get()) attack.animtor_obj = a->owner().self();
    attack.agent = calm.agent;
    // The attack holds its own bullet and flash, as no enemy_weapon_controller is put on this
    // soldier. Its `bullet_fire_pos` is left for equip_muzzle.
    attack.bullet = template_handle(w, template_names::enemy_bullet);
    attack.muzzle_flash = template_handle(w, template_names::muzzle_flash);
    attack.set_enabled(false);
}

void equip_bird(engine::object& bird) {
    auto& b = ensure<game::bird_movement_1>(bird);
    b.anim = bird.get_in_children<engine::animation>();
    // The clip names are read from the model's own animation, so the list follows the model;
    // without an animation component it is left untouched.
    if (const engine::animation* a = b.anim.get()) b.animations = a->clip_names();
}

// Serves the gunner and the paratrooper, which play named clips through engine::animation where
// the state-graph soldiers use an animator. One enemy_controller holds movement body, wounds,
// health bar and shooting, so neither enemy_damage nor a separate weapon is attached. Its muzzle
// comes from equip_muzzle.
void equip_clip_soldier(engine::world& w, engine::object& soldier, bool paratrooper) {
    auto& c = ensure<game::enemy_controller>(soldier);
    c.anim = soldier.get_in_children<engine::animation>();
    if (const engine::animation* a = c.anim.get()) c.animations = a->clip_names();
    c.gameobject_rigid = soldier.get<engine::rigid_body>();
    c.blood = template_handle(w, template_names::blood);
    c.blood_ins_pos = child_handle(soldier, soldier_paths::blood_from_root);
    c.air_strike_explosion = template_handle(w, template_names::air_strike_explosion);
    c.health_dis_contrl = equip_health_bar(soldier);
    c.is_paratrooper = paratrooper;
    // Looked up only for paratroopers, because child_handle would log a missing parachute for the
    // gunner.
    if (paratrooper) c.parachute_obj = child_handle(soldier, "Parachute");
    c.bullet = template_handle(w, template_names::enemy_bullet);
    c.muzzle_flash = template_handle(w, template_names::muzzle_flash);
}

// A vehicle's gun on its "Weapon" child; the vehicle's own controller starts it. Returns the
// weapon object (empty, with a log line, when the model has none).
engine::handle equip_vehicle_gun(engine::world& w, engine::object& vehicle, const weapon_setting& s) {
    engine::object* weapon = vehicle.find_child(vehicle_paths::weapon);
    if (!weapon) {
        engine::log("template \"" + vehicle.name() + "\" has no \"" + vehicle_paths::weapon + "\"");
        return {};
    }
    // The muzzle path starts at the vehicle's root, not at the weapon. If it is missing,
    // child_handle logs it and the gun is still equipped, with an empty `bullet_pos`.
    equip_weapon(w, *weapon, child_handle(vehicle, vehicle_paths::weapon_muzzle), s);
    return weapon->self();
}

// The helicopter and the humvee each keep a handle to their gun object, so their controller can
// reach it. Only the humvee is given a wreck template to leave behind; the jet gets its movement
// with the default values.
void equip_vehicles(engine::world& w) {
    if (engine::object* t = w.find_template(template_names::helicopter)) {
        auto& heli = ensure<game::heli_controller>(*t);
        heli.weapon = equip_vehicle_gun(w, *t, helicopter_gun);
        heli.air_strike_explosion = template_handle(w, template_names::air_strike_explosion);
    }
    if (engine::object* t = w.find_template(template_names::humvee)) {
        auto& humvee = ensure<game::humvee_controller>(*t);
        humvee.weapon = equip_vehicle_gun(w, *t, humvee_gun);
        humvee.destroyed_car = template_handle(w, template_names::humvee_wreck);
        humvee.air_strike_explosion = template_handle(w, template_names::air_strike_explosion);
    }
    if (engine::object* t = w.find_template(template_names::jet)) ensure<game::air_strike_movement>(*t);
}

// The launcher's rocket: fast and nearly straight, homing on a locked vehicle, heavy enough to
// blast the soldiers around what it hits.
void equip_player_rocket(engine::world& w, engine::object& rocket) {
    auto& mover = ensure<game::MoverMissile>(rocket);
    mover.Speed = player_rocket_speed;
    mover.SpeedMax = player_rocket_speed;
    mover.Noise = {0.5f, 0.5f, 0.5f};
    mover.Seeker = true;
    auto& damage = ensure<game::Damage>(rocket);
    damage.Effect = template_handle(w, template_names::explosion);
    // The qualified name is needed: inside game::Damage the plain name `Damage` means the class
    // itself and hides the base's field.
    damage.DamageBase::Damage = player_rocket_damage;
    damage.is_rocket = true;
}

// Enemy bullets and enemy rockets share one mover and differ by `is_rocket` and the damage; the
// player's rocket and bullet each have a mover of their own.
void equip_projectiles(engine::world& w) {
    if (engine::object* t = w.find_template(template_names::enemy_bullet)) ensure<game::enemy_bullet_mover>(*t);
    if (engine::object* t = w.find_template(template_names::enemy_rocket)) {
        auto& rocket = ensure<game::enemy_bullet_mover>(*t);
        rocket.is_rocket = true;
        rocket.damage = enemy_rocket_damage;
        // Its blast: the mover asks for it with "show_explosion" and "Active".
        auto& blast = ensure<game::Damage>(*t);
        blast.Effect = template_handle(w, template_names::explosion);
        // The same constant feeds the mover and the blast. The blast takes a whole number, so the
        // cast would drop a fraction: 10.5 would become 10.
        blast.DamageBase::Damage = static_cast<int>(enemy_rocket_damage);
    }
    if (engine::object* t = w.find_template(template_names::player_rocket)) equip_player_rocket(w, *t);
    if (engine::object* t = w.find_template(template_names::player_bullet)) ensure<game::player_bullet_mover>(*t);
}

void equip_effects(engine::world& w) {
    // The delay is set on the template, and a name without a template is skipped. The muzzle
    // flash, for one, gets 0.1 s against 3 s for the explosions.
    for (const effect_life& e : effect_lives)
        if (engine::object* t = w.find_template(e.name)) ensure<game::destroy_after>(*t).delay = e.seconds;
    // The tracer flies by itself: at 150 units a second it covers 300 units in 2 seconds.
    if (engine::object* tracer = w.find_template(template_names::tracer))
        ensure<game::move_forward>(*tracer).speed = tracer_speed;
    // Every streak stays a few pixels thick at any range, through the scope as in the plain view.
    for (std::string_view name : {template_names::tracer, template_names::enemy_bullet, template_names::player_bullet})
        if (engine::object* t = w.find_template(name))
            if (engine::object* streak = t->find_child(tracer_streak)) ensure<game::min_screen_size>(*streak);
}

// Every sound a template makes follows the sound switch, but the kill-cam bullet's: its own
// switch on the bullet manager silences it.
void follow_sound_switch(engine::object& o) {
    if (o.get<engine::audio_source>()) follow_mute(o, false);
    for (engine::object* child : o.children()) follow_sound_switch(*child);
}

void follow_sound_switch(engine::world& w) {
    using namespace template_names;
    // Works from this list of names, so a new template whose sounds must obey the switch has to be
    // added here. A name that is not registered is skipped.
    for (std::string_view name : {player, player_ragdoll, rifleman, patrol_rifleman, officer, civilian, convoy_truck, gunner, paratrooper, attack_bird,
                                  helicopter, humvee, humvee_wreck, explosive_barrel, jet, tracer, shell, enemy_bullet,
                                  enemy_rocket, player_rocket, player_bullet, muzzle_flash, explosion, barrel_explosion,
                                  air_strike_explosion, blood})
        if (engine::object* t = w.find_template(name)) follow_sound_switch(*t);
}

// The content templates carry no game behaviours; the mission's are attached here, once.
void equip_templates(engine::world& w) {
    // Comes first, so it reaches the audio sources the templates were registered with, not ones a
    // later step might add.
    follow_sound_switch(w);
    // The shared soldier step has to stay ahead of equip_rifleman below, which reads its
    // enemy_damage.
    for (std::string_view name : {template_names::rifleman, template_names::patrol_rifleman, template_names::officer})
        if (engine::object* t = w.find_template(name)) equip_state_graph_soldier(w, *t);
    if (engine::object* t = w.find_template(template_names::officer)) ensure<game::named_target>(*t);
    if (engine::object* t = w.find_template(template_names::civilian)) ensure<game::civilian_walker>(*t);
    if (engine::object* t = w.find_template(template_names::convoy_truck)) ensure<game::convoy_truck>(*t);
    if (engine::object* t = w.find_template(template_names::convoy_rocket)) ensure<game::convoy_rocket>(*t);
    if (engine::object* t = w.find_template(template_names::rifleman)) equip_rifleman(w, *t);
    if (engine::object* t = w.find_template(template_names::patrol_rifleman)) equip_patrol_rifleman(w, *t);
    // The gunner and the paratrooper take the same routine; the last argument alone decides
    // whether a parachute is wired.
    if (engine::object* t = w.find_template(template_names::gunner)) equip_clip_soldier(w, *t, false);
    if (engine::object* t = w.find_template(template_names::attack_bird)) equip_bird(*t);
    if (engine::object* t = w.find_template(template_names::paratrooper)) equip_clip_soldier(w, *t, true);
    equip_vehicles(w);
    equip_projectiles(w);
    equip_effects(w);
    if (engine::object* t = w.find_template(template_names::explosive_barrel))
        ensure<game::on_barrel_explode>(*t).explosion_template = template_handle(w, template_names::barrel_explosion);
    equip_golden_bullet(w, scene_sounds());
}

}  // namespace

void ensure_templates(engine::world& w) {
    if (w.find_template(registered_marker)) return;
    // The marker goes in before the work starts, so a call made while registration is under way
    // returns at once.
    w.create_template(std::string(registered_marker));
    register_templates(w);
    // Equipping must follow registration: its lookups see only templates that already exist, and
    // the marker keeps later calls from filling in one that was absent.
    equip_templates(w);
}

engine::object& player_template(engine::world& w) {
    if (engine::object* t = w.find_template(player_template_name)) return *t;
    engine::log("no player template: the mission gets a plain player rig");
    return stand_in_player(w);
}

engine::object& enemy_template(engine::world& w, const enemy_template_info& info) {
    if (engine::object* t = w.find_template(info.name)) return *t;
    engine::log("no enemy template \"" + info.name + "\": a plain stand-in takes its place");
    return stand_in_soldier(w, info);
}

// Covers the three kinds of shooter the equip steps create: enemy_controller for gunners and
// paratroopers, a gun on a child for the rifleman, and enemy_attacking_1 for the patrol rifleman.
// Call it after the soldier has been equipped, as it sets only components it finds.
void equip_muzzle(engine::object& soldier, const enemy_template_info& info) {
    // Birds leave before the lookup, so they cause no log line about a missing muzzle.
    if (info.family == enemy_family::bird) return;
    const engine::object* tip = info.muzzle.empty() ? nullptr : soldier.find_child(info.muzzle);
    if (!tip) engine::log("template \"" + info.name + "\" has no muzzle point \"" + info.muzzle + "\"");
    // An empty handle is written too, so a missing point clears any muzzle set earlier.
    engine::handle muzzle = tip ? tip->self() : engine::handle{};
    if (auto* c = soldier.get<game::enemy_controller>()) c->bullet_fire_pos = muzzle;
    // Searched among the children because equip_rifleman puts the gun on the weapon child, while
    // the other two shooters sit on the soldier itself.
    if (auto* gun = soldier.get_in_children<game::enemy_weapon_controller>()) gun->bullet_pos = muzzle;
    if (auto* attack = soldier.get<game::enemy_attacking_1>()) attack->bullet_fire_pos = muzzle;
}

engine::object* optional_template(engine::world& w, std::string_view name) {
    engine::object* t = w.find_template(name);
    if (!t) engine::log("no template \"" + std::string(name) + "\"");
    return t;
}

}  // namespace content
