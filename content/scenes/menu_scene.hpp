#pragma once
// The menu scene "main_menu" (build index 0): the main menu's canvas with the language, main,
// mission, level, weapon, store, settings, coin-pack and loading panels, the tagged loading
// holders, and the advertising bridge's dialog canvas "CustomCanvas" with its loop and reward
// dialogs.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace content {

inline constexpr const char* menu_scene_name = "main_menu";
inline constexpr int menu_scene_index = 0;
inline constexpr int menu_weapons = 4;
// The colour behind every full-screen menu panel.
inline constexpr engine::color menu_backdrop{0.08f, 0.1f, 0.08f, 1};

void build_menu_scene(engine::world& w);

// The panels of menu_panels.cpp, built under the menu canvas.
void build_weapon_selection(engine::world& w, engine::object& canvas);
void build_item_store(engine::world& w, engine::object& canvas);
void build_settings(engine::world& w, engine::object& canvas);
void build_ad_dialogs(engine::world& w);

}  // namespace content
