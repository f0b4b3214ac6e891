#include "content/scenes/scenes.hpp"

#include <string>

#include "content/scenes/environment_builder.hpp"
#include "content/scenes/menu_scene.hpp"
#include "content/scenes/mission_scene.hpp"
#include "content/scenes/scene_content.hpp"
#include "content/scenes/scene_languages.hpp"
#include "content/scenes/scene_templates.hpp"
#include "audio/GameManager1.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "menus/language_changer.hpp"
#include "mission/mission_hooks.hpp"

namespace content {

void register_scenes(engine::world& w) {
    ensure_templates(w);
    // The mission-end panel's next button may ask the menu to open on the weapon selection.
    game::mission_hooks::set_make_weapon_selection = [](bool on) { game::GameManager1::make_weapon_selection = on; };
    // Texts set as the game runs (loading, offers, prices) read in the language too.
    game::language_changer::captions = [](std::string_view text) { return scene_content().captions.find(text); };
    const content_set& c = scene_content();
    for (const environment_data& env : c.environments) environment_template(w, env);
    // Both scenes read in the chosen language once they are built.
    w.scenes().register_scene(menu_scene_name, menu_scene_index, [](engine::world& sw) {
        build_menu_scene(sw);
        follow_language(sw, scene_content().captions);
    });
    w.scenes().register_scene(mission_scene_name, mission_scene_index, [](engine::world& sw) {
        build_mission_scene(sw);
        follow_language(sw, scene_content().captions);
    });
}

engine::object* place_level(engine::world& w, int level) {
    const content_set& c = scene_content();
    const level_entry* l = c.levels.find(level);
    const environment_data* env = l ? c.environment(l->environment) : nullptr;
    if (!env) {
        engine::log("no level " + std::to_string(level) + " to place");
        return nullptr;
    }
    engine::object& original = drawn_environment(w, *env);
    set_level_values(original, *l);
    build_navigation(w, *env, l->env_placement);
    return &w.instantiate(original, l->env_placement.position, placement_rotation(l->env_placement));
}

}  // namespace content
