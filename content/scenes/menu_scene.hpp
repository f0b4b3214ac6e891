#pragma once
// The menu scene "main_menu" (build index 0): the first level's environment behind the main
// menu's canvas with the header, language, main, mission, level, weapon, store, coin-pack,
// settings and loading panels, the tagged loading holders, and the advertising bridge with its
// dialog canvas "CustomCanvas".

#include "engine/core/handle.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {
class main_menu_1;
class weapon_selection;
}

namespace content {

inline constexpr const char* menu_scene_name = "main_menu";
inline constexpr int menu_scene_index = 0;
inline constexpr int menu_weapons = 4;

void build_menu_scene(engine::world& w);

// The menu's exhibits in front of its camera (the weapon screen's rifles and boards, the
// contract's target) are drawn by a camera of their own over the backdrop, so no scenery reaches
// into them whatever stands at the vantage point. Called once the exhibit is built.
void show_as_exhibit(engine::object& exhibit);

// The weapon panel, and the store its next buttons lead to once that is built.
struct menu_pieces {
    engine::handle weapon_selection;
    game::weapon_selection* selection = nullptr;
    void set_store(engine::handle store);
};

// The panels of menu_panels.cpp, built under the menu canvas; the rifles are models in front of
// `cam`.
menu_pieces build_weapon_selection(engine::world& w, engine::object& canvas, engine::object& cam, engine::handle levels);
void build_settings(engine::world& w, engine::object& canvas, game::main_menu_1& menu);
void build_ad_bridge(engine::world& w);

}  // namespace content
