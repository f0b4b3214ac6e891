/*
 * Runs a bird as a set of flags that messages set and update acts on each frame. It flies between
 * way-points until start_shooting turns it into a dive at a fixed point; nearing that point it
 * messages the effect controller, and start_killing_player begins the strike that ends in the
 * player's death. A hit before that death replaces all of this with a fall and a delayed removal.
 * While a golden bullet is in flight only the fall goes on.
 */
#include "enemies/bird_movement_1.hpp"

#include <algorithm>

#include "enemies/enemy_util.hpp"
#include "engine/anim/animation.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "mission/array_start_pos.hpp"
#include "mission/vocabulary.hpp"
#include "rifle/golden_effect_controller.hpp"

namespace game {

using namespace engine::literals;

namespace {
constexpr int flight_clip = 1, dive_clip = 2, strike_clip = 3, after_kill_clip = 4;
constexpr float strike_clip_pace = 1.5f;

// Depth first, each object ahead of its own children. The starting object is not added, so the
// caller must put it in first to keep it at index 0.
void add_descendants(const engine::object& o, std::vector<engine::handle>& out) {
    for (const engine::object* c : o.children()) {
        out.push_back(c->self());
        add_descendants(*c, out);
    }
}
}  // namespace

const engine::message_table& bird_movement_1::message_table_of() {
    static const engine::message_table table{
        engine::receive<&bird_movement_1::start_shooting>(msg::start_shooting),
        engine::receive<&bird_movement_1::start_killing_player>(msg::start_killing_player),
        engine::receive<&bird_movement_1::damage_is>(msg::damage_is),
        engine::receive<&bird_movement_1::shot_down>(msg::die_with_air_strike),
        engine::receive<&bird_movement_1::shot_down>(msg::die_with_barrel_explosion),
        engine::receive<&bird_movement_1::destroy_me>("destroy_me"),
    };
    return table;
}

// Gives null for an index outside the list, so a bird with fewer clips simply skips the missing
// ones.
const std::string* bird_movement_1::clip(int index) const {
    return index >= 0 && index < static_cast<int>(animations.size()) ? &animations[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// Way-points must be collected before the first pick, which would otherwise find an empty list and
// leave the bird hovering.
void bird_movement_1::start() {
    if (!anim) anim = owner().get_in_children<engine::animation>();
    // The strike's movement lasts as long as the clip at its faster pace: a clip of 1.5 seconds
    // gives a kill_duration of 1. Without the clip the field keeps its set value.
    if (const std::string* s = clip(strike_clip); s && anim)
        if (const engine::animation_state* st = anim->state(*s)) kill_duration = st->length() / strike_clip_pace;
    if (engine::object* p = w().find_with_tag(tag::Player)) player = p->self();
    read_speeds();
    collect_way_points();
    pick_next_way_point();
}

void bird_movement_1::read_speeds() {
    engine::object* env = w().find_with_tag(tag::env);
    const array_start_pos* data = env ? env->get<array_start_pos>() : nullptr;
    if (!data) {
        engine::log("Bird_Movement_1 ::: Not able to get env");
        return;
    }
    speed = w().rng().range(data->speed_of_bird.x, data->speed_of_bird.y);
    chasing_speed = data->speed_of_chasing;
}

void bird_movement_1::collect_way_points() {
    const engine::object* container = w().find_with_tag(tag::bird_moving_container);
    if (!container) {
        engine::log("Birds Flying Container Could not found");
        return;
    }
    way_points.push_back(container->self());
    add_descendants(*container, way_points);
}

// Never the container (index 0) and never the way-point flown to; a bird with no other
// way-point to take keeps its course (one with none at all hovers where it is).
void bird_movement_1::pick_next_way_point() {
    const int n = static_cast<int>(way_points.size());
    // The way-point in use is subtracted only when current_pt is a real one. Four entries with
    // current_pt 2 leave 2 choices; two entries with current_pt 1 leave none.
    const int choices = std::max(0, n - 1) - (current_pt >= 1 && current_pt < n ? 1 : 0);
    animation_number = flight_clip;
    if (choices <= 0) {
        is_moving = n > 1;
        return;
    }
    // Draws again until the index differs from the current one; this ends because choices is above
    // zero here.
    int i = current_pt;
    while (i == current_pt) i = w().rng().range(1, n);
    current_pt = i;
    if (const engine::object* p = way_points[static_cast<std::size_t>(i)].get()) current_target = p->position();
    is_moving = true;
}

void bird_movement_1::update() {
    const float dt = w().time().delta_time();
    // Tested before the golden bullet check, so a bird already hit keeps falling while the others
    // are frozen.
    if (is_shot_down) {
        fall_speed_ += fall_acceleration * dt;
        owner().set_position(owner().position() - engine::vec3{0, fall_speed_ * dt, 0});
        return;
    }
    if (golden_effect_controller::is_golden_bullet) return;
    if (is_moving) fly(dt);
    else if (attack_mode) dive(dt);
    keep_clip_playing();
    // Comes after the dive so that the strike's position wins if attack_mode is still set.
    if (kill_the_player) strike(dt);
}

void bird_movement_1::fly(float dt) {
    engine::object& me = owner();
    engine::vec3 to = current_target - me.position();
    // At the target itself there is no direction to normalize, so the bird keeps its heading.
    if (engine::length(to) > 1e-4f)
        me.set_rotation(engine::slerp(me.rotation(), engine::look_rotation(engine::normalize(to)), dt * damping));
    // Moves along its nose, not straight at the target, so a gradual turn becomes a curved path.
    me.set_position(me.position() + me.forward() * (speed * dt));
    if (++frame_counter >= 5) {
        frame_counter = 0;
        // The distance is measured on every fifth frame only. After the kill no arrival counts, so
        // the bird stays with the way-point picked when its after-kill clip ended.
        if (!player_killed && engine::distance(me.position(), current_target) < arrival_distance) pick_next_way_point();
    } else if (!player_killed && me.position() == current_target) {
        pick_next_way_point();
    }
}

void bird_movement_1::dive(float dt) {
    engine::object& me = owner();
    if (me.position() != final_target) me.look_at(final_target);
    me.set_position(engine::move_towards(me.position(), final_target, chasing_speed * dt));
    if (!enemy_util::fifth_frame(frame_counter)) return;
    float d = engine::distance(me.position(), final_target);
    // The flag lets this branch send its message once, and shot_down reads it to know whether an
    // effect has to be taken back.
    if (d < effect_distance && !is_effect_called) {
        is_effect_called = true;
        call_effect(msg::start_the_effect);
    }
    if (d < dive_end_distance) {
        attack_mode = false;
        call_effect(msg::start_the_effect);
    }
}

void bird_movement_1::call_effect(engine::name_id what) const {
    engine::object* fx = w().find_with_tag(tag::enemy_effect_controller);
    if (!fx) {
        engine::log("bird_movement_1 on \"" + owner().name() + "\": no \"enemy_effect_controller\"");
        return;
    }
    fx->send(what, static_cast<engine::behaviour*>(anim.get()));
}

void bird_movement_1::keep_clip_playing() {
    engine::animation* a = anim.get();
    if (!a || !clip(animation_number) || a->is_playing(*clip(animation_number))) return;
    // The after-kill clip has run out. The pick sets animation_number back to flight and usually
    // starts movement, which is why the clip is looked up afresh below.
    if (animation_number == after_kill_clip) pick_next_way_point();
    if (const std::string* c = clip(animation_number)) a->cross_fade(*c, 0.01f);
}

void bird_movement_1::strike(float dt) {
    // At a kill_duration of 0.5 and a dt of 0.02 each frame adds 0.04, so the strike takes about
    // 25 frames. A duration of zero finishes it in one frame instead of dividing by zero.
    killing_progress += kill_duration > 0 ? dt / kill_duration : 1.0f;
    owner().set_position(engine::lerp(start_killing_pos, final_target, std::min(killing_progress, 1.0f)));
    if (killing_progress < 1) return;
    player_killed = true;
    kill_the_player = false;
    animation_number = after_kill_clip;
    if (engine::animation* a = anim.get()) {
        a->stop();
        if (const std::string* c = clip(after_kill_clip)) a->cross_fade(*c, 0.01f);
    }
    // Normal time is restored before the player is told, since the strike normally follows the
    // slow motion.
    w().time().set_time_scale(1);
    w().send(player, msg::kill_the_player);
}

void bird_movement_1::start_shooting() {
    if (attack_mode || kill_the_player || is_shot_down) return;
    is_moving = false;
    attack_mode = true;
    animation_number = dive_clip;
    // The aim is taken once, at the alarm; the dive and the strike both head for this point even
    // if the player moves away.
    if (engine::camera* cam = engine::camera::main()) final_target = cam->owner().position();
    else if (engine::object* p = player.get()) final_target = p->position();
}

void bird_movement_1::start_killing_player() {
    if (is_shot_down || kill_the_player || player_killed) return;
    kill_the_player = true;
    start_killing_pos = owner().position();
    // Stopping the current clip lets keep_clip_playing find nothing playing and start the strike
    // clip on the next update.
    if (engine::animation* a = anim.get()) a->stop();
    animation_number = strike_clip;
}

void bird_movement_1::damage_is(float) { shot_down(); }

void bird_movement_1::shot_down() {
    // Further hits during the fall are ignored, so a bird counts as one kill; once the player is
    // dead, hits no longer matter.
    if (is_shot_down || player_killed) return;
    is_shot_down = true;
    // Must be read before the next line clears kill_the_player.
    bool had_effect = is_effect_called || kill_the_player;
    attack_mode = is_moving = kill_the_player = false;
    owner().set_tag(tag::dead_soldier);
    enemy_util::count_kill(w());
    if (had_effect) call_effect(msg::stop_the_effect);
    // In 2 seconds from rest the fall covers about 19.6 units before the bird is removed.
    invoke("destroy_me"_n, removal_delay);
}

void bird_movement_1::destroy_me() { w().destroy(owner()); }

}  // namespace game
