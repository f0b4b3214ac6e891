/*
 * Turns a button's number into a mission start: the message table routes "play_level" to the
 * method, which settles the shared level number, sets time running at normal speed and loads the
 * mission, through the loading panel if there is one.
 */
#include "content/scenes/menu_play_button.hpp"

#include <string>

#include "content/level_table.hpp"
#include "content/scenes/mission_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "mission/GameManager.hpp"
#include "mission/vocabulary.hpp"

namespace content {

const engine::message_table& menu_play_button::message_table_of() {
    static const engine::message_table table{
        engine::receive<&menu_play_button::play_level>("play_level"),
    };
    return table;
}

void menu_play_button::play_level(int level) {
    // Zero passes this check, while -3 or level_count + 1 becomes level 1.
    if (level < 0 || level > level_count) {
        engine::log("menu: no level " + std::to_string(level) + ", level 1 is played");
        level = 1;
    }
    game::GameManager::level_no = level == 0 ? game::GameManager::current_level() : level;
    w().time().set_time_scale(1);
    engine::object* loading = loading_panel.get();
    if (!loading) {
        w().scenes().load(mission_scene_name);
        return;
    }
    loading->set_active(true);
    loading->send(game::msg::start_loading, std::string_view(mission_scene_name));
}

}  // namespace content
