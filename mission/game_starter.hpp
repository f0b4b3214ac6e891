#pragma once
// Mission start-up: validates the level number, places the level's environment and its first
// enemies, and holds the mission frozen behind the start panel until the start button.

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/messages/message.hpp"
#include "engine/ui/text.hpp"

namespace game {

class InGameGUI;
class array_start_pos;

class game_starter : public engine::behaviour_of<game_starter> {
public:
    static constexpr const char* type_name = "game_starter";

    bool is_game_started = false;  // the freeze of the first enabling was applied
    int level_no = 0;
    engine::ref<InGameGUI> gui_script;
    bool once_called = false;  // the start button was handled
    bool play_it_is = false;   // the environment is already in the scene
    std::vector<engine::handle> enemy_templates;
    std::vector<engine::handle> env_array;      // environment templates by level (entry 0 unused)
    std::vector<engine::handle> env_array_pos;  // where each level's environment goes
    engine::ref<engine::text> level_show_text;
    engine::handle start_panel;
    std::vector<engine::handle> start_objs;  // kept inactive until the start button
    engine::handle ads_obj;

    void awake() override;
    void on_enable() override;
    void start() override;

    void start_the_game();

    static const engine::message_table& message_table_of();

private:
    void validate_level();
    array_start_pos* place_environment();
    void place_first_enemies(const array_start_pos& env);
    void set_objects_active(bool on);
    void set_mode(int mode);
};

}  // namespace game
