/*
 * Runs a level's reinforcements as a state machine advanced by one step per frame. awake fixes the
 * level and the rocket total, start reads the level's tables and binds the point lists, and update
 * relies on both. update waits until few soldiers are left, creates the wave one soldier at a time
 * and closes it, until current_wave reaches max_waves. Closing a wave may bring in a helicopter
 * and a humvee, and the last one brings in all still owed. start_rand, humvee_rand_pos and
 * ran_heli_start_pos hold the next turn among the points.
 */
#include "enemies/enemy_spawner.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/store_service.hpp"
#include "enemies/class_of_trans.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

namespace {

bool holds(const std::vector<int>& table, int index) { return index >= 0 && index < static_cast<int>(table.size()); }

int point_count(const engine::ref<class_of_trans>& points) {
    const class_of_trans* list = points.get();
    return list ? static_cast<int>(list->trasn.size()) : 0;
}

engine::ref<class_of_trans> point_list_on(engine::world& w, engine::name_id tag) {
    auto* list = mission_util::find_tagged<class_of_trans>(w, tag);
    if (!list) engine::log("enemy_spawner: no point list on \"" + std::string(engine::name_of(tag)) + "\"");
    return list;
}

}  // namespace

const engine::message_table& enemy_spawner::message_table_of() {
    static const engine::message_table table{
        engine::receive<&enemy_spawner::make_heli>("make_heli"),
        engine::receive<&enemy_spawner::make_humvee>("make_humvee"),
        engine::receive<&enemy_spawner::invoke_humvees>("invoke_humvees"),
        engine::receive<&enemy_spawner::invoke_heli>("invoke_heli"),
    };
    return table;
}

// While level_no is still 0 the current level is asked for instead. Callers use the 0 of an
// unlisted level directly as a count: no waves, no vehicles.
int enemy_spawner::level_entry(const std::vector<int>& table) const {
    int level = level_no == 0 ? GameManager::current_level() : level_no;
    return holds(table, level) ? table[static_cast<std::size_t>(level)] : 0;
}

// ---- set-up ---------------------------------------------------------------------------------

void enemy_spawner::awake() {
    level_no = GameManager::current_level();
    if (holds(number_of_helis, level_no) && holds(number_of_humvees, level_no)) {
        max_rockets = level_entry(number_of_helis) + level_entry(number_of_humvees);
    } else {
        max_rockets = 3;
        engine::log("problem is with the level number and array in enemy_spawner");
    }
    auto& store = engine::store_of(w());
    // Written only when absent, so missiles saved earlier are kept.
    if (!store.has("saved_missiles")) store.set_int("saved_missiles", 0);
    gui_script = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    // The HUD gets the total before the saved missiles are added below: with 2 helicopters, 1
    // humvee and 4 saved missiles it is given 3, while max_rockets ends at 7.
    if (InGameGUI* gui = gui_script.get()) gui->total_level_rockets = max_rockets;
    else engine::log("enemy spawner::: issue in finding ingamegui script");
    max_rockets += store.get_int("saved_missiles", 0);
}

void enemy_spawner::start() {
    can_gen_enemies = false;
    waves_completed = false;

    start_positions_script = mission_util::find_tagged<array_start_pos>(w(), tag::env);
    if (const array_start_pos* points = start_positions_script.get())
        max_start_pos = static_cast<int>(points->array_enemy_pos.size());
    else
        engine::log("enemy_spawner: no \"env\" with spawn points, soldiers appear at the spawner");

    if (!holds(number_of_waves, level_no)) engine::log("enemy_spawner: no wave count for level " + std::to_string(level_no));
    max_waves = level_entry(number_of_waves);
    current_wave = 0;

    start_pos_script = point_list_on(w(), tag::humvee_spawn_pos);
    max_humvee_start_pos = point_count(start_pos_script);
    humvee_rand_pos = w().rng().range(0, max_humvee_start_pos);
    heli_start_pos = point_list_on(w(), tag::heli_spawn_pos);
    max_heli_start_pos = point_count(heli_start_pos);
    ran_heli_start_pos = w().rng().range(0, max_heli_start_pos);

    if (level_no >= 1 && holds(max_number_of_waves, level_no)) {
        max_of_wave = level_entry(max_number_of_waves);
    } else {
        max_of_wave = w().rng().range(10, 15);
        engine::log("maximum number of waves is not defined in aray");
    }
}

// ---- the wave state machine -----------------------------------------------------------------

void enemy_spawner::update() {
    // Tested first, so a level with 0 waves completes on the first update. The member
    // waves_completed lets this branch raise the shared flag just once.
    if (current_wave >= max_waves) {
        if (!waves_completed) GameManager::waves_completed = true;
        waves_completed = true;
    } else if (!can_gen_enemies) {
        begin_wave();
    } else if (number_to_generate <= 0) {
        finish_wave();
    } else {
        make_soldier();
    }
}

void enemy_spawner::begin_wave() {
    // counter is not reset, so only the first wave is held back: four calls return here, the fifth
    // and later ones go on to count soldiers.
    if (++counter < frames_before_first_check) return;
    auto alive = static_cast<int>(w().find_all_with_tag(tag::enemy_soldier).size());
    if (alive > min_enemies) return;
    // The upper bound is excluded: with max_of_wave 15 the draw is 1 to 14, and the clamp turns 1
    // into 2 and 11 to 14 into 10.
    number_to_generate = std::clamp(w().rng().range(1, max_of_wave), min_wave_size, max_wave_size);
    start_rand = 0;
    can_gen_enemies = true;
    w().send_to_tagged(tag::interactive_sound, msg::play_wave_sound);
}

// Runs on the update after the wave's last soldier was created, whether or not any has been
// killed. With 3 waves, 5 helicopters and 1 humvee, each wave brings one helicopter and the first
// also the humvee; the last then adds the 2 helicopters left.
void enemy_spawner::finish_wave() {
    ++current_wave;
    can_gen_enemies = false;
    int helis = level_entry(number_of_helis);
    int humvees = level_entry(number_of_humvees);
    if (heli_generated < helis) {
        make_heli();
        ++heli_generated;
    }
    if (humvee_generated < humvees) {
        make_humvee();
        ++humvee_generated;
    }
    if (current_wave < max_waves) return;
    GameManager::waves_completed = true;
    for (; humvee_generated < humvees; ++humvee_generated) make_humvee();
    for (; heli_generated < helis; ++heli_generated) make_heli();
}

// Whether a living soldier stands on `point`: a wave soldier made there would stand inside him.
bool enemy_spawner::occupied(const engine::vec3& point) const {
    for (const auto& h : w().find_all_with_tag(tag::enemy_soldier))
        if (const engine::object* soldier = h.get()) {
            engine::vec3 d = soldier->position() - point;
            // Squares are compared, which spares a square root. At equal height, offsets of 0.6 in
            // x and z give 0.72, occupied; 0.8 in both give 1.28, free.
            if (std::fabs(d.y) < body_height && d.x * d.x + d.z * d.z < body_width * body_width) return true;
        }
    return false;
}

// The spawn points are taken in turn, passing over any a living soldier still stands on (a
// stationary gunner placed at the start never leaves his). When every point is taken, the
// soldier goes to the point whose turn it is, as he always did.
void enemy_spawner::take_free_spawn_point(engine::vec3& position) {
    const array_start_pos* points = start_positions_script.get();
    if (!points) return;
    // With 4 points, start_rand 2 and points 2 and 3 taken, the third try gives (2 + 2) % 4 = 0.
    // With no points the loop is skipped, so the modulo never divides by zero.
    for (int tried = 0; tried < max_start_pos; ++tried) {
        int index = (start_rand + tried) % max_start_pos;
        engine::vec3 p;
        if (points->spawn_position(index, p) && !occupied(p)) {
            // Moved to the point really used, because make_soldier sends start_rand as the
            // soldier's spawn index and steps on from it.
            start_rand = index;
            position = p;
            return;
        }
    }
    points->spawn_position(start_rand, position);
}

void enemy_spawner::make_soldier() {
    engine::vec3 position = owner().position();
    take_free_spawn_point(position);
    if (const engine::object* original = soldier_template.get()) {
        engine::object& soldier = w().instantiate(*original, position, engine::quat::identity());
        soldier.send_optional(msg::start_shooting);
        soldier.send(msg::my_spawn_id, start_rand);
    } else {
        engine::log("enemy_spawner: no soldier template set");
    }
    // Counted down even when no template is set; otherwise the wave would never finish.
    --number_to_generate;
    if (++start_rand >= max_start_pos) start_rand = 0;
}

// ---- vehicles -------------------------------------------------------------------------------

namespace {

// Creates `original` at point `index` of `points`, tells it the index, and moves the index on.
void make_vehicle(engine::world& w, const engine::handle& original, const engine::ref<class_of_trans>& points,
                  int& index, engine::name_id id_message) {
    // index refers to the caller's member, so the turn carries over to the next vehicle. Without a
    // template the function returns before touching it.
    const engine::object* tmpl = original.get();
    const class_of_trans* list = points.get();
    if (!tmpl) return;
    int count = point_count(points);
    const engine::object* point = count > 0 && index < count ? list->trasn[static_cast<std::size_t>(index)].get() : nullptr;
    if (!point) {
        engine::log("enemy_spawner: vehicle start point " + std::to_string(index) + " is missing");
        return;
    }
    engine::object& vehicle = w.instantiate(*tmpl, point->position(), engine::quat::identity());
    // Sent before the index moves on, because the vehicle must learn the point it was created at:
    // it picks its destination by that number.
    vehicle.send(id_message, index);
    if (++index >= count) index = 0;
}

}  // namespace

void enemy_spawner::make_heli() { make_vehicle(w(), heli_template, heli_start_pos, ran_heli_start_pos, msg::my_spawn_id); }

void enemy_spawner::make_humvee() { make_vehicle(w(), humvee_template, start_pos_script, humvee_rand_pos, msg::set_spawn_id); }

// Schedules as many humvees as the level's entry says: an entry of 3 gives delays of 10, 20 and
// 30. humvee_generated is left alone, since only finish_wave counts with it.
void enemy_spawner::invoke_humvees() {
    humvee_rand_pos = w().rng().range(0, max_humvee_start_pos);
    for (int k = 1; k <= level_entry(number_of_humvees); ++k) invoke("make_humvee"_n, 10.0f * static_cast<float>(k));
}

void enemy_spawner::invoke_heli() {
    for (int k = 1; k <= level_entry(number_of_helis); ++k) invoke("make_heli"_n, 12.0f * static_cast<float>(k));
}

}  // namespace game
