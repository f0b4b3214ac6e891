/*
 * Assembles one playable level in the world. The contract and the level's content are checked
 * first, and failures in either lead to a fault scene in place of the mission. The player and the
 * HUD are then built before the rest, because the rifles, the subtitles and the starter are wired
 * to HUD objects. The game_starter is the hub of the second half: enemy templates, environments,
 * placements and start objects are put into its lists, and the spawner picks its soldier from
 * them.
 */
#include "content/scenes/mission_scene.hpp"

#include <string>

#include "content/scenes/content_fault_panel.hpp"
#include "content/scenes/contract_scene.hpp"
#include "content/scenes/menu_scene.hpp"
#include "content/scenes/environment_builder.hpp"
#include "content/scenes/mission_hud.hpp"
#include "content/scenes/player_rig.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_audio.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/scene_sounds.hpp"
#include "content/scenes/tutorial_hints.hpp"
#include "content/scenes/scene_templates.hpp"
#include "content/scenes/voice_player.hpp"
#include "content/scenes/subtitle_strip.hpp"
#include "content/scenes/sky_materials.hpp"
#include "engine/core/log.hpp"
#include "engine/store/store_service.hpp"
#include "menus/main_menu_1.hpp"
#include "engine/render/directional_light.hpp"
#include "engine/store/store_service.hpp"
#include "mission/GameManager.hpp"
#include "enemies/enemy_effect_controller.hpp"
#include "monetisation/AdEmpty.hpp"
#include "enemies/enemy_spawner.hpp"
#include "menus/game_data.hpp"
#include "mission/env_start_meta.hpp"
#include "mission/game_starter.hpp"
#include "rifle/golden_bullet_setter.hpp"
#include "survival/store_item_controller.hpp"
#include "mission/vocabulary.hpp"

namespace content {

namespace {

using engine::object;

// Objects other behaviours find by tag whose own behaviours come with later parts of the game.
constexpr std::string_view waiting_tags[] = {game::tag::ingame_music.text()};

// A level number is its own index, so both arrays have one entry more than there are levels: level
// 3 sits at entry 3, with its place named "level_3". Entry 0 and levels without a known
// environment keep empty handles. Templates are listed for the whole table, but just the played
// level is drawn and given navigation.
void fill_environments(engine::world& w, const content_set& c, int level, game::game_starter& starter) {
    object& places = w.create("env_array_pos");
    starter.env_array.assign(level_count + 1, {});
    starter.env_array_pos.assign(level_count + 1, {});
    for (const level_entry& l : c.levels.levels) {
        const environment_data* env = c.environment(l.environment);
        // The range test guards the indexing below. Level 0 would land in the unused first entry,
        // and a negative level cast to size_t would become a huge index.
        if (!env || l.level < 1 || l.level > level_count) continue;
        auto index = static_cast<std::size_t>(l.level);
        starter.env_array[index] = environment_template(w, *env).self();
        object& place = kit::point(w, places, "level_" + std::to_string(l.level), l.env_placement.position);
        place.set_local_rotation(placement_rotation(l.env_placement));
        starter.env_array_pos[index] = place.self();
    }
    // A level missing from the table and a level with an unknown environment both end as a null
    // env. The one test below therefore also covers the use of played after it.
    const level_entry* played = c.levels.find(level);
    const environment_data* env = played ? c.environment(played->environment) : nullptr;
    if (!env) return;
    set_level_values(drawn_environment(w, *env), *played);
    build_navigation(w, *env, played->env_placement);
}

// The order of the content's list is kept, since a level's wave_template is an index into the
// result: wave_template 2 means the third template.
void fill_enemy_templates(engine::world& w, const content_set& c, game::game_starter& starter) {
    for (const enemy_template_info& info : c.enemy_templates) {
        engine::object& t = enemy_template(w, info);
        equip_muzzle(t, info);
        starter.enemy_templates.push_back(t.self());
    }
}

// The wave, humvee and helicopter counts are handed over as whole columns of the level table,
// while the minimum of enemies and the soldier template are those of the played level alone.
void add_spawner(engine::world& w, const content_set& c, int level, game::game_starter& starter) {
    object& o = w.create("enemy_spawner");
    o.set_tag(game::tag::enemy_spawner);
    auto& s = o.add<game::enemy_spawner>();
    s.number_of_waves = c.levels.column(&level_entry::number_of_waves);
    s.max_number_of_waves = c.levels.column(&level_entry::max_number_of_waves);
    s.number_of_humvees = c.levels.column(&level_entry::number_of_humvees);
    s.number_of_helis = c.levels.column(&level_entry::number_of_helis);
    if (const level_entry* l = c.levels.find(level)) {
        s.min_enemies = l->min_enemies;
        // A negative wave_template would turn into a huge size_t here, so the single comparison
        // rejects it along with an index past the end. In both cases soldier_template keeps its
        // default.
        auto t = static_cast<std::size_t>(l->wave_template);
        if (t < starter.enemy_templates.size()) s.soldier_template = starter.enemy_templates[t];
    }
    // The vehicle templates are optional: when one is absent its handle keeps the default.
    if (object* t = optional_template(w, humvee_template_name)) s.humvee_template = t->self();
    if (object* t = optional_template(w, heli_template_name)) s.heli_template = t->self();
    // The waves wait for the start button with the rest of the mission.
    starter.start_objs.push_back(o.self());
}

// The consumables the HUD's buttons spend; the air strike's jet comes from its template.
void add_store_items(engine::world& w) {
    object& o = w.create(std::string(game::tag::store_item_controller.text()));
    o.set_tag(game::tag::store_item_controller);
    auto& items = o.add<game::store_item_controller>();
    if (object* jet = optional_template(w, jet_template_name)) items.jet = jet->self();
}

// Returns the light so that add_sky can point at it. Without a known level or environment the
// light keeps its default colour and rotation.
engine::directional_light& add_light(engine::world& w, const content_set& c, int level) {
    object& o = w.create("Directional Light");
    auto& light = o.add<engine::directional_light>();
    const level_entry* l = c.levels.find(level);
    if (const environment_data* env = l ? c.environment(l->environment) : nullptr) {
        light.light_color = env->air.light_color;
        // Normalising first lets the content give a direction of any non-zero length: (0, -3, 4)
        // becomes (0, -0.6, 0.8).
        o.set_rotation(engine::look_rotation(engine::normalize(env->air.light_direction)));
    }
    return light;
}

void add_sky(engine::world& w, const content_set& c, engine::directional_light& light) {
    object& o = w.create("env_start_meta");
    auto& meta = o.add<game::env_start_meta>();
    for (const sky_material& s : c.skies.skyboxes) meta.skyboxes.emplace_back(sky_from_data(s));
    meta.ambient_color = c.skies.ambient_color;
    meta.public_seq_array = c.levels.public_seq_array();
    meta.random_after_no = c.skies.random_after_no;
    // The content holds these choices as plain numbers and the casts take them as they are, so the
    // data has to use the values of the enums.
    meta.start_effects_type = static_cast<game::start_effects>(c.skies.start_effects_type);
    meta.fog_value = static_cast<game::fog_checker>(c.skies.fog_value);
    meta.fog_intial_value = c.skies.fog_intial_value;
    meta.fog_final_value = c.skies.fog_final_value;
    // This is a pointer to the light component, so the light has to stay in the world as long as
    // this object uses it.
    meta.dir_light = &light;
}


}  // namespace

// The order of the steps matters: an object is created before the step that needs its handle, and
// the starter's lists are filled before the steps that read them.
void build_mission_scene(engine::world& w) {
    ensure_templates(w);
    if (auto failures = contract_failures(); !failures.empty()) {
        build_content_fault_scene(w, game::GameManager::current_level(), failures);
        return;
    }
    const content_set& c = played_content();
    // A level that is not in the table is played as level 1, whereas the fault scene below is
    // given the number as GameManager holds it.
    int level = mission_level(c);
    if (auto failures = level_load_failures(c, level); !failures.empty()) {
        build_content_fault_scene(w, game::GameManager::current_level(), failures);
        return;
    }

    // A first run straight into a mission starts from the same progress as one through the menu.
    game::main_menu_1::seed_store(engine::store_of(w));
    // The player comes before the HUD, whose fire and zoom buttons are bound to the player's
    // handle.
    object& player = w.instantiate(player_template(w), {}, engine::quat::identity());
    // Straight into a mission (no menu before it): the advertising bridge starts here.
    if (!game::AdEmpty::Instance) build_ad_bridge(w);
    // Created bare at this point because the start button needs its handle. The game_starter
    // behaviour is added further down, when the HUD parts it refers to exist.
    object& starter_obj = w.create("game_starter");
    mission_hud hud = build_mission_hud(w, starter_obj.self(), player.self());

    // Filled in by the loop when it reaches the music tag. The rifles and the mission audio both
    // need this object, so the loop has to run before equip_player.
    engine::handle music;
    for (std::string_view tag : waiting_tags) {
        object& o = w.create(std::string(tag));
        o.set_tag(tag);
        if (tag == game::tag::ingame_music.text()) music = o.self();
    }
    equip_player(w, player, hud, music);
    add_store_items(w);
    object& effect = w.create(std::string(game::tag::enemy_effect_controller.text()));
    effect.set_tag(game::tag::enemy_effect_controller);
    auto& birds_effect = effect.add<game::enemy_effect_controller>();
    if (hud.bird_fade) birds_effect.fade_in_object = hud.bird_fade->self();
    // The camera is looked up by its path in the player template; if it is not found, the scene
    // gets neither the mission audio nor the tutorial hints.
    if (object* camera = player.find_child("FPSView/MainCamera")) {
        if (music.get()) add_mission_audio(w, *camera, *music.get());
        add_tutorial_hints(w, *camera);
    }
    add_voice_player(w, c.voices, scene_sounds());
    if (hud.subtitles) fill_subtitles(*hud.subtitles, c.subtitles, scene_sounds());

    auto& starter = starter_obj.add<game::game_starter>();
    // Has to run before add_spawner, which looks up the level's soldier in this list; with the
    // list still empty, soldier_template would stay unset.
    fill_enemy_templates(w, c, starter);
    fill_environments(w, c, level, starter);
    starter.level_show_text = hud.level_show_text;
    starter.start_panel = hud.start_panel->self();
    starter.start_objs.push_back(hud.ingame_panel->self());
    add_spawner(w, c, level, starter);
    add_sky(w, c, add_light(w, c, level));
    // The chosen rifle's upgrades, whether the mission was reached through the menus or not.
    game::game_data::Instance().take_upgrades();
    starter_obj.add<game::golden_bullet_setter>();
    // Comes last because it is handed the starter with its lists and panels already filled.
    add_contract(w, c, hud, starter);
}

}  // namespace content
