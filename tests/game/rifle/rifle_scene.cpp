/*
 * Builds a small world with camera, player and rifle for the rifle tests and steps it in fixed
 * frames. The constructor first resets the game's static state, then creates the services and
 * objects; the tests add targets with add_box and add_spy. shoot_when_ready steps the world until
 * the rifle can fire, fires once, and can keep a list of the states passed through.
 */
#include "rifle_scene.hpp"

#include "engine/anim/animation.hpp"
#include "engine/core/singleton.hpp"
#include "engine/physics/box_collider.hpp"
#include "menus/game_data.hpp"
#include "mission/GameManager.hpp"
#include "rifle/MouseLook.hpp"
#include "rifle/bullet_manager.hpp"

namespace rifle_test {

// Statics outlive a scene, so without this a level, a miss count or an open zoom would carry over
// into the next test.
void reset_statics(int level) {
    engine::singleton<game::game_data>::set(nullptr);
    engine::singleton<game::bullet_manager>::set(nullptr);
    game::GameManager::level_no = level;
    game::GameManager::shots_missed = 0;
    game::Gun::Zooming = false;
    game::Gun::IndexZoom = 0;
    game::MouseLook::sensitivity = 1;
}

namespace {
std::vector<engine::anim_clip_ptr> rifle_clips() {
    return {engine::make_clip("Idle", 1.0f, engine::wrap_mode::loop), engine::make_clip("Shoot_sniper", 0.3f),
            engine::make_clip("Bolt", 1.0f), engine::make_clip("Reload", 1.5f)};
}

engine::object& make_named(engine::world& w, std::string_view name, std::string_view tag, engine::object* parent = nullptr) {
    engine::object& o = w.create(std::string(name), parent);
    if (!tag.empty()) o.set_tag(tag);
    return o;
}
}  // namespace

// The comma expression runs the reset before the world is built. The rifle gets its animation
// before the Gun in the same way.
rifle_scene::rifle_scene(std::uint64_t seed, int clip_size, int level)
    : w((reset_statics(level), seed)),
      in(w.add_service<engine::input>(w)),
      physics(w.add_service<engine::physics_world>(w)),
      anims(w.add_service<engine::animation_system>(w)),
      store(w.add_service<engine::store_service>()),
      camera_obj(make_named(w, "Main Camera", "MainCamera")),
      cam(camera_obj.add<engine::camera>()),
      player(make_named(w, "Player", "Player")),
      player_spy(player.add<message_spy>()),
      rifle(make_named(w, "rifle", "", &player)),
      gun((rifle.add<engine::animation>(rifle_clips()), rifle.add<game::Gun>())) {
    game::game_data::Instance().ist_clip_size = clip_size;
    gun.NormalCamera = &cam;
}

engine::object& rifle_scene::add_box(std::string_view name, std::string_view tag, const engine::vec3& at, engine::object* parent) {
    engine::object& o = make_named(w, name, tag, parent);
    o.set_position(at);
    // The box is 2 units on a side and centred on the object: at z = 10 its near face is at z = 9.
    o.add<engine::box_collider>(engine::vec3{2, 2, 2});
    o.add<message_spy>();
    return o;
}

engine::object& rifle_scene::add_spy(std::string_view name, std::string_view tag, const engine::vec3& at) {
    engine::object& o = make_named(w, name, tag);
    o.set_position(at);
    o.add<message_spy>();
    return o;
}

void rifle_scene::frames(int n) {
    for (int i = 0; i < n; ++i) w.step(dt);
}

// Keeps only changes: 0, 0, 1, 1, 0 is stored as 0, 1, 0.
void note_state(std::vector<int>& states, int state) {
    if (states.empty() || states.back() != state) states.push_back(state);
}

void rifle_scene::shoot_when_ready(std::vector<int>* states) {
    // Steps at least once before testing and gives up after 1000 frames; Shoot is called in either
    // case.
    for (int i = 0; i < 1000; ++i) {
        w.step(dt);
        if (states) note_state(*states, gun.gunState);
        bool ready = gun.gunState == game::Gun::state_ready && gun.AmmoIn >= 1 &&
                     w.time().time() > gun.timefire + gun.FireRate;
        if (ready) break;
    }
    gun.Shoot();
    if (states) note_state(*states, gun.gunState);
}

}  // namespace rifle_test
