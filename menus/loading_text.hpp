#pragma once
// The loading screen: a panel in both scenes that every change of scene goes through. It loads
// the next scene in the background with its activation held back, shows the progress as a bar
// and a percentage under an animated caption, holds at "99%" for a short moment and then lets
// the new scene start. The sender shows the panel, then sends "start_loading" with a scene name
// or "start_loading_loaded" to load the active scene again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class loading_text : public engine::behaviour_of<loading_text> {
public:
    static constexpr const char* type_name = "loading_text";

    engine::ref<engine::text> loading_string;     // the animated caption
    engine::ref<engine::text> percentage_loaded;  // the percentage, "99%" or the done text
    engine::ref<engine::image> loading_bar;       // filled 0..1
    std::vector<engine::handle> objs;             // hidden whenever the panel is shown

    int changer = 0;  // caption step
    int looper = 0;   // frames of the caption animation
    bool loaded = false;
    int counter = 0;  // frames held at "99%"; kept for the life of the panel
    bool next_pressed = false;

    static constexpr int caption_frames = 8;  // the caption steps every 8th frame
    static constexpr int hold_frames = 15;    // frames at "99%" before the scene starts

    void on_enable() override;
    void on_disable() override;
    void update() override;

    void start_loading(std::string_view scene);
    void start_loading_loaded();
    void onlick_next_pressed();
    void assign_string();

    static const engine::message_table& message_table_of();

private:
    std::shared_ptr<engine::scene_load> load_;  // the load this panel holds back

    void begin(std::string scene);
    void drop_load();
    engine::routine load_routine(std::string scene);
    // One frame of the load: the bar, the percentage, and the hold at "99%".
    void show_progress(engine::scene_load& load);
};

}  // namespace game
