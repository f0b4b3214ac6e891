#pragma once
// The mission's heads-up display, laid out for 1280x720 landscape: the start panel, the in-game
// panel with health, armour, kills, consumables, pause, fire, zoom, the zoom slider and the clip
// display (its sides changed for a left-handed player), the scope overlays, the pause panel, the success and failure panels with their
// offers, and the loading and store panels. Built on the "ingamegui" object, which carries
// InGameGUI and GameManager; the panels are written into InGameGUI's settings.

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "mission/subtitle_display.hpp"

namespace content {

// What other objects of the mission scene are wired to.
struct mission_hud {
    engine::object* root = nullptr;  // "ingamegui"
    engine::object* start_panel = nullptr;
    engine::text* level_show_text = nullptr;
    engine::object* ingame_panel = nullptr;
    engine::object* zoom_panel = nullptr;
    engine::object* non_zoom_panel = nullptr;
    engine::slider* zoom_slider = nullptr;
    engine::object* zoom_slider_area = nullptr;
    engine::object* clip_panel = nullptr;
    engine::object* head_shot = nullptr;
    engine::image* damage_overlay = nullptr;  // the red vignette of a hit
    engine::object* scratches = nullptr;      // screen scratches of the scripted death
    engine::object* change_weapon = nullptr;  // the weapon-change button
    engine::object* bird_fade = nullptr;      // the dark fade of a bird's attack (fade_in_out)
    game::subtitle_display* subtitles = nullptr;  // the voice lines' words, over the panels
};

inline constexpr int clip_icons = 10;  // the largest magazine of any rifle

// `starter` receives the start button, `player` the fire and zoom buttons.
mission_hud build_mission_hud(engine::world& w, engine::handle starter, engine::handle player);

}  // namespace content
