/*
 * Builds the scene shown in place of a level whose data failed to load, and takes the player back
 * to the menu from it. build_content_fault_scene logs the title and the whole fault list, makes a
 * tagged camera, and puts the panel behaviour on a holder object of its own. The canvas then gets
 * the labels and one button. The button reaches the holder by the message name "go_home", which
 * the panel's message table ties to the method.
 */
#include "content/scenes/content_fault_panel.hpp"

#include <algorithm>

#include "content/scenes/menu_scene.hpp"
#include "content/scenes/scene_kit.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "mission/vocabulary.hpp"

namespace content {
namespace {

constexpr std::size_t faults_on_screen = 8;
constexpr engine::color fault_backdrop{0.12f, 0.05f, 0.05f, 1};

}  // namespace

const engine::message_table& content_fault_panel::message_table_of() {
    static const engine::message_table table{
        engine::receive<&content_fault_panel::go_home>("go_home"),
    };
    return table;
}

void content_fault_panel::go_home() {
    // Time is set back to normal speed first, so the menu is not loaded while time is slowed or
    // stopped.
    w().time().set_time_scale(1);
    w().scenes().load(menu_scene_name);
}

void build_content_fault_scene(engine::world& w, int level, const std::vector<std::string>& faults) {
    const std::string title = "Level " + std::to_string(level) + " cannot be played: its data could not be loaded";
    engine::log(title);
    for (const std::string& f : faults) engine::log(f);

    engine::object& cam = w.create("Main Camera");
    cam.set_tag(game::tag::MainCamera);
    cam.add<engine::camera>();

    engine::object& holder = w.create("content_fault");
    auto& panel = holder.add<content_fault_panel>();
    panel.faults = faults;

    engine::object& canvas = kit::canvas(w, "Canvas");
    engine::object& backdrop = kit::panel(w, canvas, "content_fault_panel", fault_backdrop);
    kit::label(w, backdrop, "title", kit::top, {0, -60}, {1200, 50}, title, 30);
    // Ten faults give eight rows and then "2 more" in the ninth, at -130 - 52 * 8 = -546; the log
    // has the full list.
    const std::size_t shown = std::min(faults.size(), faults_on_screen);
    for (std::size_t i = 0; i < shown; ++i)
        kit::label(w, backdrop, "fault_" + std::to_string(i), kit::top, {0, -130 - 52 * static_cast<float>(i)},
                   {1240, 48}, faults[i], 16);
    if (faults.size() > shown)
        kit::label(w, backdrop, "more_faults", kit::top, {0, -130 - 52 * static_cast<float>(shown)}, {1240, 48},
                   std::to_string(faults.size() - shown) + " more", 16);
    // The last argument must match the name in message_table_of, or the press finds no method.
    kit::button(w, backdrop, "home_btn", kit::bottom, {0, 60}, {260, 70}, "MAIN MENU", holder.self(), "go_home");
}

}  // namespace content
