/*
 * Decides a shot at the moment of firing, by casting a ray and sending messages to what it meets.
 * Shoot checks that the rifle may fire, sets the view's kick, finds the hit and leaves the outcome
 * to resolve_hit, which sorts the target by its tags; the animation, the timers and the round come
 * last. Hits on blockers and scenery build up a run of misses that costs the player health once
 * the enemies are alarmed. start must run first, as it loads the clip, the upgrades, the settings
 * and the screen centre.
 */
#include "rifle/Gun.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitives.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "mission/ballistics_setting.hpp"
#include "mission/kill_cam_setting.hpp"
#include "mission/mission_util.hpp"
#include "menus/game_data.hpp"
#include "rifle/ballistics.hpp"
#include "rifle/bullet_manager.hpp"
#include "rifle/impact_surface.hpp"
#include "rifle/rifle_physics.hpp"
#include "rifle/rifle_util.hpp"
#include "rifle/scope_optics.hpp"
#include "rifle/scope_sway.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;
using engine::object;
using engine::vec3;

// The early levels are tested first, so there a head shot also does 100. Later, a body hit with
// damage_level 3 gives 50 + 25 * 2 = 100; the clamp keeps higher levels at 100 and levels below 1
// at 50.
float Gun::hit_damage(int level, bool head, int damage_level) {
    if (level >= 1 && level <= last_early_level) return early_level_damage;
    if (head) return head_damage;
    return body_damage + body_damage_per_upgrade * static_cast<float>(std::clamp(damage_level - 1, 0, damage_upgrades));
}

float Gun::miss_penalty_for(int level) { return level >= first_late_level ? late_miss_penalty : miss_penalty; }

void Gun::awake() {
    rotationTemp = owner().local_rotation();
    positionTemp = owner().local_position();
}

void Gun::start() {
    anim = owner().get<engine::animation>();
    if (engine::animation* a = anim.get()) {
        animList = a->clip_names();
        a->animate_when_off_screen = true;
    }
    // These two are static and outlive any one rifle, so they are reset here lest a mission begin
    // zoomed in.
    IndexZoom = 0;
    Zooming = false;
    mission_util::set_active(zoom_panel, false);
    FPSmotor = owner().root().get_in_children<FPSController>();
    if (auto* own = owner().get<engine::audio_source>()) audiosource = own;
    if (engine::camera* cam = NormalCamera.get()) fovTemp = cam->field_of_view;

    game_data& data = game_data::Instance();
    clip_size_bullets = data.ist_clip_size;
    damage_level = data.ist_damage;
    kill_cam_on = kill_cam_setting::on(engine::store_of(w()));
    ballistics_on = ballistics_setting::on(engine::store_of(w()));
    wind = ballistics_on ? ballistics::wind_for(GameManager::current_level()) : vec3{};
    AmmoIn = clip_size_bullets;
    engine::input* in = w().service<engine::input>();
    int width = in ? in->screen_width() : engine::input::default_screen_width;
    int height = in ? in->screen_height() : engine::input::default_screen_height;
    // Whole-number halving: a width of 1281 gives 640. The size is read only once, so a later
    // change of screen size does not move the aim point.
    screen_width_mid = static_cast<float>(width / 2);
    screen_height_mid = static_cast<float>(height / 2);
    zoom_threshold = scope_optics::zoom_threshold(data.zoom);
}

// ---- firing -------------------------------------------------------------------------------

bool Gun::crosshair_hit(engine::world& w, engine::vec2 mid, rifle_physics::shot_hit& out) {
    engine::camera* cam = engine::camera::main();
    return cam && rifle_physics::cast_shot(w, cam->screen_point_to_ray(mid), shot_range, ignored_layer, out);
}

engine::vec3 Gun::shot_offset(float range, const vec3& direction) const {
    return ballistics_on ? ballistics::offset(range, direction, wind) : vec3{};
}

// The bullet's path is taken as the straight line to where it lands: the range the crosshair's
// ray meets gives the fall and the drift there, and the line to that point decides the hit (a
// second pass from the range the first line met, for a wall nearer than the sight line's).
bool Gun::shot_hit_now(rifle_physics::shot_hit& out) const {
    engine::vec2 mid{screen_width_mid, screen_height_mid};
    engine::camera* cam = engine::camera::main();
    if (!ballistics_on || !cam) return crosshair_hit(w(), mid, out);
    engine::ray sight = cam->screen_point_to_ray(mid);
    // When the sight line meets nothing, the bullet's path is worked out for the full 1500.
    float range = shot_range;
    if (rifle_physics::shot_hit seen; rifle_physics::cast_shot(w(), sight, shot_range, ignored_layer, seen))
        range = engine::distance(sight.origin, seen.point);
    bool got = false;
    // Say the sight line meets something at 400, but the bent path strikes a wall at 150: the
    // second pass aims again with the offset for 150. If either pass meets nothing the shot is a
    // miss, whatever the sight line met, so callers must go by the return value and not by what is
    // left in out.
    for (int pass = 0; pass < 2; ++pass) {
        vec3 lands = sight.origin + sight.direction * range + shot_offset(range, sight.direction);
        engine::ray path{sight.origin, engine::normalize(lands - sight.origin)};
        got = rifle_physics::cast_shot(w(), path, shot_range, ignored_layer, out);
        if (!got) break;
        range = engine::distance(sight.origin, out.point);
    }
    return got;
}

// Through the scope the kick is the plain view's scaled to the scope's field, so the point aimed
// at stays in the glass.
float Gun::view_kick() const {
    const engine::camera* cam = NormalCamera.get();
    return Zooming && cam ? scope_sway::zoomed_kick(KickPower, cam->field_of_view, fovTemp) : KickPower;
}

void Gun::Shoot() {
    if (!Active || !owner().active_in_hierarchy()) return;  // lowered for the launcher
    float now = w().time().time();
    // The state blocks firing during the bolt and the reload, and the time check spaces out shots
    // of a rifle that stays ready. With FireRate 0.2 a shot at 10.0 allows the next only after
    // 10.2.
    if (!(now > timefire + FireRate) || gunState != state_ready || AmmoIn < 1) return;

    // The kick is set, not added, so quick shots do not pile it up. It turns the view only in the
    // controller's next update, so the ray below still follows the aim the player had.
    if (FPSController* motor = FPSmotor.get()) motor->stunY = view_kick();
    play_sound(SoundGunFire);

    rifle_physics::shot_hit hit;
    if (!engine::camera::main()) engine::log("Gun: no main camera to aim with");
    bool got = shot_hit_now(hit);
    // A hit whose object can no longer be reached counts as a miss.
    object* hit_object = got ? hit.object.get() : nullptr;
    if (hit_object) {
        resolve_hit(*hit_object, hit.point);
    } else {
        spawn_tracer();
        count_miss();
    }

    boltout = false;
    play_shot_animation();
    timefire = now;
    cooldowntime = now;
    use_up_round();
    // Sent after use_up_round so that the panel gets the lowered count: firing with 5 rounds
    // reports 4.
    bullet_fired();
}

void Gun::resolve_hit(object& hit, const vec3& point) {
    bool head = hit.compare_tag(tag::head);
    object* target = &hit;
    if (head) {
        if (object* blip = head_shot_obj.get()) {
            blip->set_active(true);
            w().send_to_tagged(tag::interactive_sound, msg::play_head_shot);
        } else {
            engine::log("head shot blip is missing");
        }
        // A head shot is sorted by the tags of the root object, and the damage goes there too.
        // spawn_impact still gets the part that was struck, since the surface is looked up on
        // that.
        target = &hit.root();
        cons_bullet_miss = 0;
    }
    hit_kind kind = classify(*target);
    if (kind == hit_kind::blocker || kind == hit_kind::scenery) spawn_impact(hit, point);
    switch (kind) {
        case hit_kind::blocker: hit_blocker(); break;
        case hit_kind::golden: hand_over_to_kill_cam(*target, point); break;
        case hit_kind::enemy: hit_enemy(*target, head); break;
        case hit_kind::barrel: target->send(msg::explode_barrel); break;
        case hit_kind::civilian: target->send(msg::civilian_hit); break;
        case hit_kind::scenery: hit_scenery(); break;
    }
    // Must follow the switch, because the cases above raise or clear the count it tests.
    apply_miss_penalty();
}

// The first matching tag wins, and anything without one of these tags is scenery. The bullet
// manager is asked about the golden bullet only while the kill-cam setting is on.
Gun::hit_kind Gun::classify(const object& target) const {
    if (target.compare_tag(tag::blocker)) return hit_kind::blocker;
    if (target.compare_tag(tag::Enemy) || target.compare_tag(tag::enemy_soldier))
        return kill_cam_on && bullet_manager::Instance().should_golden_bullet() ? hit_kind::golden : hit_kind::enemy;
    if (target.compare_tag(tag::explosion_barrel)) return hit_kind::barrel;
    if (target.compare_tag(tag::civilian)) return hit_kind::civilian;
    return hit_kind::scenery;
}

void Gun::hit_blocker() {
    spawn_tracer();
    ++cons_bullet_miss;
    count_miss();
    ask_for_wasted_bullet_line();
}

// No damage is sent from here: the spawned bullet is given the point and the target instead. The
// soldiers are told to stop before it appears.
void Gun::hand_over_to_kill_cam(object& target, const vec3& point) {
    w().send_to_all_tagged(tag::enemy_soldier, msg::golden_shot_stop_navmesh_agent, {}, true);
    if (object* bullet_template = golden_bullet_obj.get()) {
        object* start = golden_bullet_pos.get();
        vec3 at = start ? start->position() : owner().position();
        object& bullet = w().instantiate(*bullet_template, at, engine::quat::identity());
        bullet.send(msg::set_final_target, point);
        bullet.send(msg::set_final_gb, target.self());
    } else {
        engine::log("Gun: the golden bullet template is missing");
    }
    cons_bullet_miss = 0;
}

void Gun::hit_enemy(object& target, bool head) {
    target.send(msg::damage_is, hit_damage(GameManager::current_level(), head, damage_level));
    // The alarm goes out once per rifle, on its first ordinary enemy hit. alarm_enemies leaves the
    // flag alone, so calling it by message does not switch on the miss penalty.
    if (!flag_alarmed) {
        flag_alarmed = true;
        alarm_enemies();
    }
    cons_bullet_miss = 0;
}

void Gun::hit_scenery() {
    ++cons_bullet_miss;
    count_miss();
    // Without a sound object the method ends before a random number is drawn.
    if (!w().find_with_tag(tag::interactive_sound)) return;
    // The first miss of the mission always comments, later ones half the time.
    if (bullet_missed == 1 || w().rng().range(0, 2) == 0) ask_for_wasted_bullet_line();
}

void Gun::count_miss() {
    // The first count belongs to this rifle, the second is shared by the whole mission.
    ++bullet_missed;
    ++GameManager::shots_missed;
}

void Gun::ask_for_wasted_bullet_line() const {
    w().send_to_tagged(tag::interactive_sound, msg::play_dont_waste_bulet);
}

void Gun::apply_miss_penalty() {
    // Two misses in a row on level 5 cost 12, and the run starts again from 0. Shots into empty
    // air never get here and do not add to the run; hits on barrels and civilians neither add to
    // it nor clear it. Misses before the alarm are dropped by the enemy hit that raises it.
    if (cons_bullet_miss != 2 || !flag_alarmed) return;
    cons_bullet_miss = 0;
    owner().root().send(msg::make_damage, miss_penalty_for(GameManager::current_level()));
}

void Gun::alarm_enemies() {
    w().send_to_all_tagged(tag::enemy_soldier, msg::start_shooting, {}, true);
    if (object* music = ingame_music.get()) music->send(msg::change_music, 2);
}

void Gun::bullet_fired() {
    if (object* panel = clip_size_panel.get()) panel->send_optional(msg::set_bullet_active, AmmoIn);
}

// A bolt rifle loses a round and leaves the ready state. A semi-automatic one stays ready and
// refills AmmoIn from Clip on each shot: with Clip at 2, two shots bring it to 0 and the third
// asks for a reload.
void Gun::use_up_round() {
    if (!SemiAuto) {
        gunState = state_cooling;
        --AmmoIn;
        return;
    }
    eject_shell();
    if (Clip <= 0) {
        gunState = state_reload_wanted;
    } else {
        AmmoIn = clip_size_bullets;
        bullet_fired();
        --Clip;
    }
}

// Used for shots that meet nothing or a blocker; the ray has already decided the outcome by then.
void Gun::spawn_tracer() {
    object* tracer_template = Bullets.get();
    engine::camera* cam = NormalCamera.get();
    if (!tracer_template || !cam) return;
    // From the screen's lower-left corner at the near plane, along the view.
    vec3 at = cam->screen_to_world_point({0, 0, cam->near_clip});
    object& tracer = w().instantiate(*tracer_template, at, cam->owner().rotation());
    w().destroy(tracer, LifeTimeBullet);
}

void Gun::spawn_impact(const object& hit, const vec3& point) {
    const auto* surface = hit.get<impact_surface>();
    // A surface counts as metal only when the struck object says so; without an impact_surface it
    // gives dust.
    bool metal = surface && surface->metal;
    const object* look = (metal ? ImpactSparks : ImpactDust).get();
    if (!look) return;
    engine::camera* cam = NormalCamera.get();
    // A hand's breadth out toward the eye, so the puff stands in front of the face it rose from.
    vec3 toward = cam ? engine::normalize(cam->owner().position() - point) : vec3{};
    object& burst = w().instantiate(*look, point + toward * 0.15f, engine::quat::identity());
    const auto* drawn = hit.get<engine::mesh_renderer>();
    if (!metal && drawn) {
        // Dust of the surface's own colour, paler for the sunlit cloud.
        engine::color c = drawn->material().main_color();
        // Each channel moves halfway to white: 0.2 becomes 0.6 and 0 becomes 0.5.
        engine::set_model_color(burst, {0.5f + 0.5f * c.r, 0.5f + 0.5f * c.g, 0.5f + 0.5f * c.b, 1});
    }
}

void Gun::eject_shell() {
    object* shell_template = Shell.get();
    object* spawn = ShellSpawn.get();
    if (!shell_template || !spawn) return;
    object& shell = w().instantiate(*shell_template, spawn->position(), spawn->rotation());
    // One random rotation, turned into angles and multiplied by ten, gives each case its own spin;
    // the sideways push is the same every time.
    vec3 spin = engine::euler_angles(rifle_util::random_rotation(w().rng())) * 10.0f;
    rifle_physics::push(shell, spawn->right() * 2.0f, spin);
    w().destroy(shell, 5.0f);
}

void Gun::play_sound(const engine::clip_ptr& clip) {
    engine::audio_source* source = audiosource.get();
    if (clip && source) source->play_one_shot(clip);
}

void Gun::play_shot_animation() {
    engine::animation* a = anim.get();
    if (!a) return;
    // Stopped first so that a quick second shot does not run on from the clip of the one before.
    a->stop();
    a->play(GetAnimName(ShootPose));
}

// Messages find these methods by the quoted names, so renaming one means changing its senders as
// well.
const engine::message_table& Gun::message_table_of() {
    static const engine::message_table t{
        engine::receive<&Gun::Shoot>("Shoot"),
        engine::receive<&Gun::alarm_enemies>("alarm_enemies"),
        engine::receive<&Gun::bullet_fired>("bullet_fired"),
        engine::receive<&Gun::SetActive>("SetActive"),
        engine::receive<&Gun::Zoom>("Zoom"),
        engine::receive<&Gun::ZoomDelta>("ZoomDelta"),
        engine::receive<&Gun::Reload>("Reload"),
    };
    return t;
}

}  // namespace game
