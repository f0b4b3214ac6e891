// The clip soldier's fight: its start, the paratrooper's descent and landing, and one bullet
// per play of the firing clip.

#include <string>

#include "enemies/dest_positions.hpp"
#include "enemies/enemy_controller.hpp"
#include "enemies/enemy_fire.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

namespace {
constexpr float clip_fade = 0.01f;
// Frames counted per step of the descent; the frames in between leave the paratrooper where it is.
constexpr int frames_per_check = 5;

// Turns `o` about the vertical axis only, toward `at`.
void face(engine::object& o, const engine::vec3& at) {
    engine::vec3 here = o.position();
    engine::vec3 flat{at.x, here.y, at.z};
    // Directly above or below the point there is no horizontal direction to turn to, so the
    // heading is kept.
    if (flat != here) o.look_at(flat);
}
}  // namespace

void enemy_controller::awake() {
    if (!is_paratrooper) return;
    // Placed where it will land; it starts high above and comes down.
    target_point = owner().position() - engine::vec3{0, 0.3f, 0};
    owner().translate({0, drop_height, 0});
}

void enemy_controller::start() {
    if (engine::object* p = w().find_with_tag(tag::Player)) {
        player = p->self();
        // Facing and aiming use this stored position rather than looking the player up again.
        player_pos = p->position();
    }
    if (engine::object* cam = w().find_with_tag(tag::MainCamera)) cam_transform = cam->self();
    // Relies on my_pos_id already holding any spawn id sent to the soldier; otherwise one is
    // drawn.
    pick_firing_place();
    // An alarm before this first frame is forgotten: the soldier waits for the next one.
    is_running = true;
    if (!is_paratrooper) target_point = {};
    if (const std::string* starting = clip(starting_clip)) {
        if (engine::animation* a = anim.get()) a->cross_fade(*starting, clip_fade);
        current_animation = *starting;
    }
    gui_script = enemy_fire::find_hud(w());
    if (engine::object* arrow = arrow_ptr.get(); arrow && GameManager::current_level() <= last_arrow_level)
        arrow->set_active(true);
    // A soldier on the ground keeps this random heading until alarmed; a paratrooper turns to the
    // player at its first descent step.
    owner().set_euler_angles({0, static_cast<float>(w().rng().range(0, 360)), 0});
    body();
}

// The soldier takes a firing place's number when his own is none or out of the table; he never
// goes there (he fires from where he stands).
void enemy_controller::pick_firing_place() {
    engine::object* table = w().find_with_tag(tag::dest_pos);
    dest_script = table ? table->get<dest_positions>() : nullptr;
    const dest_positions* places = dest_script.get();
    // Without places the id stays as it is, and the draw below is never made over an empty range.
    if (!places || places->dest_pos.empty()) return;
    auto count = static_cast<int>(places->dest_pos.size());
    if (my_pos_id == -1 || my_pos_id > count) my_pos_id = w().rng().range(0, count);
}

// A paratrooper ignores the alarm; its own landing starts the firing.
void enemy_controller::start_shooting() {
    if (!is_paratrooper) begin_firing();
}

engine::routine enemy_controller::start_shooting_paraTrooper() {
    co_await engine::wait_seconds{landing_pause};
    begin_firing();
}

// Only names the firing clip. keep_playing() then finds that it isn't playing, starts it and fires
// the first bullet with it.
void enemy_controller::begin_firing() {
    is_running = false;
    if (const std::string* firing = clip(firing_clip)) current_animation = *firing;
}

void enemy_controller::update() {
    if (is_dead || !enemy_fire::playing(gui_script)) {
        // Runs even when the mission is not in play, so a paratrooper killed in the air still
        // drops.
        if (is_dead && is_paratrooper) fall();
        return;
    }
    if (is_running) descend();
    else face_player();
    keep_playing();
}

void enemy_controller::descend() {
    if (!is_paratrooper || ++counter < frames_per_check) return;
    counter = 0;
    engine::object& me = owner();
    // Only the fifth frame's own time counts. At 60 frames a second that is 0.75 units a step and
    // 12 steps a second, about 9 units a second, so the drop of some 50 units takes between five
    // and six seconds.
    me.set_position(engine::move_towards(me.position(), target_point, descent_step * w().time().delta_time()));
    face_player();
    if (engine::distance(me.position(), target_point) > landing_distance) return;
    start_routine(start_shooting_paraTrooper());
    if (engine::object* chute = parachute_obj.get()) chute->set_active(false);
}

void enemy_controller::face_player() { face(owner(), player_pos); }

void enemy_controller::keep_playing() {
    engine::animation* a = anim.get();
    // A clip still playing is left alone, so the code below runs once per play and the clip's
    // length sets the rate of fire.
    if (!a || current_animation.empty() || a->is_playing(current_animation)) return;
    a->cross_fade(current_animation, clip_fade);
    const std::string* firing = clip(firing_clip);
    // During the golden bullet the clip is still restarted, but that play brings no shot.
    if (firing && current_animation == *firing && !golden_effect_controller::is_golden_bullet) fire_bullet();
}

void enemy_controller::fire_bullet() {
    const engine::object* cam = cam_transform.get();
    // Without a camera the stored player position stands in, so the soldier can still fire.
    engine::vec3 camera = cam ? cam->position() : player_pos;
    engine::vec3 aim = enemy_fire::soldier_aim(w().rng(), camera, player_pos, ++bullet_count);
    if (!enemy_fire::shoot(w(), bullet, bullet_fire_pos, aim, muzzle_flash))
        enemy_fire::report_missing(owner(), type_name, bullet_fire_pos, reported_missing_);
}

// The pointer leads into animations, so it must not be kept across a change to that vector. A bad
// index is logged and gives null, which callers have to check.
const std::string* enemy_controller::clip(int index) const {
    if (index >= 0 && index < static_cast<int>(animations.size())) return &animations[static_cast<std::size_t>(index)];
    engine::log("enemy_controller on \"" + owner().name() + "\": no clip at index " + std::to_string(index));
    return nullptr;
}

}  // namespace game
