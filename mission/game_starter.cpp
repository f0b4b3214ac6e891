/*
 * Takes a mission from placing its scene to the moment play begins. Waking settles the level
 * number, places that level's environment and spreads the first enemies over its spawn points.
 * Enabling stops time and start hides the objects that wait for play; the start_the_game message
 * undoes both, switches the HUD's mode and disables this behaviour. The settled level number is
 * written back to GameManager, and two flags keep the freeze and the start from happening twice.
 */
#include "mission/game_starter.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/array_start_pos.hpp"
#include "monetisation/AdEmpty.hpp"
#include "mission/mission_util.hpp"
#include "mission/vocabulary.hpp"

namespace game {

using namespace engine::literals;

const engine::message_table& game_starter::message_table_of() {
    static const engine::message_table table{
        engine::receive<&game_starter::start_the_game>("start_the_game"),
    };
    return table;
}

// ---- environment and first enemies ----------------------------------------------------------

void game_starter::awake() {
    // In this case level_no is not read from GameManager either; it keeps the value it already
    // had.
    if (play_it_is) return;
    validate_level();
    if (array_start_pos* env = place_environment()) place_first_enemies(*env);
}

void game_starter::validate_level() {
    level_no = GameManager::current_level();
    if (level_no < 0) {
        engine::log("level number " + std::to_string(level_no) + " is below the first level; level 1 is played");
        // Both fallbacks go to level 1. With 31 entries in env_array, level 30 passes while 31
        // becomes 1.
        level_no = 1;
    } else if (level_no >= static_cast<int>(env_array.size())) {
        engine::log("level number is greater than what we have made");
        level_no = 1;
    }
    GameManager::level_no = level_no;
}

array_start_pos* game_starter::place_environment() {
    auto index = static_cast<std::size_t>(level_no);
    // The bound is tested again because the fallback itself may lie past the end: an empty
    // env_array still yields level 1. A null result makes awake skip the enemies.
    const engine::object* original = index < env_array.size() ? env_array[index].get() : nullptr;
    if (!original) {
        engine::log("game_starter: no environment for level " + std::to_string(level_no));
        return nullptr;
    }
    engine::vec3 position{};
    engine::quat rotation = engine::quat::identity();
    if (const engine::object* place = index < env_array_pos.size() ? env_array_pos[index].get() : nullptr) {
        position = place->position();
        rotation = place->rotation();
    } else {
        engine::log("game_starter: no placement for level " + std::to_string(level_no) + ", placed at the origin");
    }
    engine::object& env = w().instantiate(*original, position, rotation);
    // Read from the placed copy, not from the template.
    auto* data = env.get<array_start_pos>();
    if (!data) engine::log("game_starter: the level's environment has no array_start_pos");
    return data;
}

void game_starter::place_first_enemies(const array_start_pos& env) {
    int points = static_cast<int>(env.array_enemy_pos.size());
    if (points == 0) {
        if (!env.level_elements.empty()) engine::log("game_starter: the level has no spawn points");
        return;
    }
    // The first spawn point is drawn at random and the rest follow in order, wrapping at the end.
    // With 4 points and a first draw of 2, enemies take points 2, 3, 0, 1, and a fifth shares
    // point 2.
    int a = w().rng().range(0, points);
    for (int e : env.level_elements) {
        const engine::object* original =
            e >= 0 && e < static_cast<int>(enemy_templates.size()) ? enemy_templates[static_cast<std::size_t>(e)].get() : nullptr;
        if (!original) {
            engine::log("see your input regarding generation of the enemies");
            // Skipping here leaves `a` as it is, so a bad entry uses up no spawn point.
            continue;
        }
        // Starts at zero because spawn_position writes nothing when the point is missing; the
        // enemy then stands at the origin.
        engine::vec3 position{};
        env.spawn_position(a, position);
        engine::object& enemy = w().instantiate(*original, position, engine::quat::identity());
        // Only enemies from template 0 are told their spawn index, and it must be sent before `a`
        // moves on.
        if (e == 0) enemy.send(msg::my_spawn_id, a);
        a = a + 1 == points ? 0 : a + 1;
    }
}

// ---- the freeze before start ----------------------------------------------------------------

void game_starter::set_mode(int mode) {
    if (InGameGUI* gui = gui_script.get()) gui->Mode = mode;
}

void game_starter::on_enable() {
    gui_script = mission_util::find_tagged<InGameGUI>(w(), tag::ingamegui);
    if (!gui_script) engine::log("game_starter: no InGameGUI on \"ingamegui\"");
    set_mode(InGameGUI::mode_not_started);
    // A later enabling sets the mode again but leaves time alone.
    if (is_game_started) return;
    is_game_started = true;
    w().time().set_time_scale(0);
}

void game_starter::start() {
    ads_obj = mission_util::tagged(w(), tag::ads_obj);
    // Again here, so the mode holds whatever order the scene's objects were made in.
    set_mode(InGameGUI::mode_not_started);
    GameManager::soldier_killed = 0;
    set_objects_active(false);
    mission_util::set_label(level_show_text, level_no);
    if (!once_called && AdEmpty::advertising_released())
        if (engine::object* ads = ads_obj.get()) ads->send(msg::start_ad);
}

void game_starter::set_objects_active(bool on) {
    for (const auto& h : start_objs) mission_util::set_active(h, on);
}

// ---- the start button -----------------------------------------------------------------------

void game_starter::start_the_game() {
    // Lets a repeated start message pass without effect.
    if (once_called) return;
    AdEmpty::ADShowNative_Static();
    once_called = true;
    w().send_to_tagged(tag::ads_obj, msg::mission_begun, {}, true);

    w().time().set_time_scale(1);
    set_mode(InGameGUI::mode_playing);

    if (engine::object* tut = w().find_with_tag(tag::tut_manager)) tut->send(msg::custom_start);
    else engine::log("tut_manager not found");

    // The routine belongs to the HUD so it outlives this behaviour being switched off.
    if (InGameGUI* gui = gui_script.get()) gui->start_routine(gui->permit_to_fire());

    // With a voice object present, level 1 always plays the line; other levels play it only when
    // the draw is 0. The draw comes first in the condition, so level 1 uses one up too.
    if (engine::object* voice = w().find_with_tag(tag::interactive_sound))
        if (w().rng().range(0, 2) == 0 || level_no == 1) voice->send(msg::play_kill_them_all);

    set_objects_active(true);
    mission_util::set_active(start_panel, false);
    set_enabled(false);
    w().send_to_tagged(tag::MainCamera, msg::play_click_sound);
}

}  // namespace game
