#include "content/scenes/mission_hud.hpp"

#include <string>
#include <vector>

#include "content/scenes/hud_textures.hpp"
#include "content/scenes/kill_cam_template.hpp"
#include "content/scenes/loading_screen.hpp"
#include "content/scenes/scene_audio.hpp"
#include "content/scenes/scene_kit.hpp"
#include "content/scenes/scope_readouts.hpp"
#include "content/scenes/store_panel.hpp"
#include "content/scenes/subtitle_strip.hpp"
#include "mission/left_handed_setting.hpp"
#include "menus/store_selection.hpp"
#include "presentation/fade_in_out.hpp"
#include "presentation/hide_after.hpp"
#include "engine/store/store_service.hpp"
#include "engine/ui/image.hpp"
#include "mission/GameManager.hpp"
#include "mission/InGameGUI.hpp"
#include "mission/incoming_fire_display.hpp"
#include "rifle/clip_size_manager.hpp"
#include "rifle/rocket_sight.hpp"
#include "content/templates/rig_paths.hpp"
#include "rifle/scope_optics.hpp"
#include "rifle/scope_surround.hpp"
#include "mission/vocabulary.hpp"
#include "monetisation/can_enable.hpp"
#include "monetisation/double_coins.hpp"

namespace content {

namespace {

using engine::object;
using engine::vec2;
using namespace kit;

const engine::color dim{0, 0, 0, 0.6f};
const engine::color reticle{0, 0, 0, 1};
const engine::color outline{0, 0, 0, 0.85f};
const engine::color crosshair{0.1f, 1.0f, 0.2f, 0.9f};
const engine::color gold{1.0f, 0.82f, 0.2f, 1};
const vec2 wide_button{220, 64};
const vec2 round_button{120, 120};
const vec2 dialog_card{560, 260};
constexpr float head_shot_seconds = 1.0f;  // the blip flashes, then goes

void build_start_panel(engine::world& w, mission_hud& hud, engine::handle starter) {
    object& p = panel(w, *hud.root, "start_panel", dim);
    label(w, p, "title", centre, {0, 140}, {600, 60}, "LEVEL", 48);
    hud.level_show_text = &label(w, p, "level_show_text", centre, {0, 60}, {400, 60}, "1", 56);
    kit::button(w, p, "start_btn", centre, {0, -80}, {280, 80}, "START", starter, "start_the_game");
    hud.start_panel = &p;
}

// A HUD label outlined in black, so it reads on a white sky or snow as well as on the dark.
engine::text& outlined(engine::text& t) {
    t.outline = outline;
    return t;
}

void build_status(engine::world& w, object& p, game::InGameGUI& gui) {
    picture(w, p, "health_icon", top_left, {24, -24}, {48, 48}, {0.9f, 0.15f, 0.15f, 1});
    gui.health_value_count = &outlined(label(w, p, "health_value_count", top_left, {84, -24}, {120, 48}, "100", 34));
    object& armour = rect(w, p, "armour_label", top_left, {24, -84}, {200, 48});
    picture(w, armour, "armour_icon", left, {}, {48, 48}, {0.3f, 0.5f, 0.95f, 1});
    gui.armour_value_count = &outlined(label(w, armour, "armour_value_count", left, {60, 0}, {120, 48}, "0", 34));
    armour.set_active(false);
    gui.armour_label = armour.self();
    outlined(label(w, p, "kills_caption", top, {-70, -24}, {140, 48}, "KILLS", 30));
    gui.enemies_killed_count = &outlined(label(w, p, "enemies_killed_count", top, {60, -24}, {100, 48}, "0", 34));
}

// The consumables: a button with its count in the corner.
struct consumable_row {
    const char* name;
    vec2 offset;
    const char* caption;
    const char* op;
    const char* count_name;
    engine::ref<engine::text> game::InGameGUI::*count;
};

void build_consumables(engine::world& w, object& p, game::InGameGUI& gui) {
    static const consumable_row rows[]{
        {"air_strike_btn", {24, 120}, "AIR", "air_strike_pressed", "air_strike_count", &game::InGameGUI::air_strike_count},
        {"medi_kit_btn", {24, 10}, "MEDIC", "medi_kit_pressed", "medi_kit_count", &game::InGameGUI::medi_kit_count},
    };
    for (const consumable_row& r : rows) {
        auto& b = kit::button(w, p, r.name, left, r.offset, {110, 90}, r.caption, gui.self(), r.op);
        gui.*r.count = &outlined(label(w, b.owner(), r.count_name, top_right, {-4, -4}, {40, 30}, "0", 24));
    }
    kit::button(w, p, "pause_btn", top_right, {-24, -24}, {80, 80}, "II", gui.self(), "paused_btn_pressed");
}

void build_controls(engine::world& w, mission_hud& hud, object& p, engine::handle player) {
    kit::button(w, p, "fire_btn", bottom_right, {-40, 40}, {160, 160}, "FIRE", player, "shoot_pressed");
    kit::button(w, p, "zoom_btn", bottom_right, {-230, 40}, round_button, "ZOOM", player, "zoom_pressed");
    // The zoom slider stands upright along the right edge, its knob clear of the pause button
    // above and the ROCKET button below at either end; its rectangle is its touch area. It opens
    // at the scope's sniping view (see scope_optics).
    hud.zoom_slider = &slider(w, p, "zoom_slider", right, {-60, 93}, {60, 270}, engine::slider_direction::bottom_to_top,
                              0, game::scope_optics::slider_max, game::scope_optics::slider_start);
    hud.zoom_slider_area = &hud.zoom_slider->owner();
}

// The second weapon: the change button above the fire button with the rockets left, and the
// launcher's sight (a square around the centre) shown while the launcher is up.
void build_launcher_controls(engine::world& w, mission_hud& hud, object& p, game::InGameGUI& gui, engine::handle player) {
    const object* holder = player.get() ? player.get()->find_child(player_paths::weapon_holder) : nullptr;
    auto& change = kit::button(w, p, "change_weapon_btn", bottom_right, {-40, 220}, {160, 70}, "ROCKET",
                               holder ? holder->self() : engine::handle{}, "change_weapon_pressed");
    hud.change_weapon = &change.owner();
    auto& sight_hud = p.add<game::rocket_sight>();
    sight_hud.gui_script = &gui;
    sight_hud.rockets_left = &outlined(label(w, change.owner(), "rockets_left", top_right, {-4, -4}, {40, 30}, "0", 24));
    object& sight = panel(w, p, "rocket_sight");
    for (auto [at, size] : {std::pair{vec2{0, 30}, vec2{64, 4}}, std::pair{vec2{0, -30}, vec2{64, 4}},
                            std::pair{vec2{30, 0}, vec2{4, 64}}, std::pair{vec2{-30, 0}, vec2{4, 64}}}) {
        object& stroke = picture(w, sight, "sight_stroke", centre, at, size, crosshair);
        if (auto* mark = stroke.get<engine::image>()) {
            mark->raycast_target = false;
            sight_hud.marks.emplace_back(mark);
        }
    }
    if (auto* backdrop = sight.get<engine::image>()) backdrop->raycast_target = false;
    sight.set_active(false);
    sight_hud.sight = sight.self();
}

void build_clip(engine::world& w, mission_hud& hud, object& p) {
    object& clip = rect(w, p, "clip_size_panel", bottom_left, {24, 24}, {clip_icons * 22.0f + 20, 64});
    auto& manager = clip.add<game::clip_size_manager>();
    manager.bullets.push_back({});  // icon numbers start at 1
    for (int i = 1; i <= clip_icons; ++i)
        manager.bullets.push_back(
            picture(w, clip, "bullet_" + std::to_string(i), left, {10 + 22.0f * (i - 1), 0}, {14, 44}, gold).self());
    object& fired = picture(w, clip, "fired_bullet_anim", right, {-4, 0}, {14, 44}, {1, 1, 1, 0.6f});
    fired.set_active(false);
    manager.fired_bullet_anim = fired.self();
    hud.clip_panel = &clip;
}

// A left-handed player's HUD: the firing hand's controls (fire, zoom, the zoom slider and the
// launcher) change to the left edge and the items to the right; the clip display, which would
// sit under the fire button, goes right with them, its rounds counted from the right edge. The
// view is then dragged on the right, since the slider's strip is what keeps a finger from
// turning it.
void change_hands(object& p) {
    for (const char* name : {"fire_btn", "zoom_btn", "zoom_slider", "change_weapon_btn", "air_strike_btn", "medi_kit_btn"})
        if (object* control = p.find_child(name)) mirror_x(*control);
    if (object* clip = p.find_child("clip_size_panel")) {
        mirror_x(*clip);
        for (object* round : clip->children()) mirror_x(*round);
    }
}

void build_scope(engine::world& w, mission_hud& hud, object& p) {
    // The scope view: a round view in a dark surround (drawn by the renderer under the HUD) with a
    // duplex reticle, fine hairs across the middle and thick posts from the rim; shown while
    // zoomed, under the buttons.
    object& zoom = panel(w, p, "zoom_panel");
    zoom.set_tag(game::tag::zoom_panel);
    zoom.add<game::scope_surround>();
    picture(w, zoom, "reticle_h", centre, {}, {640, 1}, reticle);
    picture(w, zoom, "reticle_v", centre, {}, {1, 640}, reticle);
    for (vec2 at : {vec2{-250, 0}, vec2{250, 0}})
        picture(w, zoom, "reticle_post", centre, at, {150, 6}, reticle);
    for (vec2 at : {vec2{0, -250}, vec2{0, 250}})
        picture(w, zoom, "reticle_post", centre, at, {6, 150}, reticle);
    zoom.set_active(false);
    object& plain = panel(w, p, "non_zoom_panel");
    picture(w, plain, "crosshair_h", centre, {}, {28, 3}, crosshair);
    picture(w, plain, "crosshair_v", centre, {}, {3, 28}, crosshair);
    object& head = label(w, p, "head_shot_obj", centre, {0, 120}, {400, 60}, "HEAD SHOT", 40).owner();
    head.add<game::hide_after>().seconds = head_shot_seconds;
    head.set_active(false);
    hud.zoom_panel = &zoom;
    hud.non_zoom_panel = &plain;
    hud.head_shot = &head;
}

// The panels over the in-game panel, each a table of rows: its labels and its buttons, with the
// InGameGUI settings they fill. The panels start hidden.
struct text_row {
    const char* name;
    vec2 anchor, offset, size;
    const char* value;
    float font_size;
    engine::ref<engine::text> game::InGameGUI::*field = nullptr;
};
struct button_row {
    const char* name;
    vec2 anchor, offset, size;
    const char* caption;
    const char* op;  // InGameGUI's handler; empty: answered elsewhere
};
struct panel_row {
    const char* name;
    engine::color backdrop;
    engine::handle game::InGameGUI::*field;
    std::vector<text_row> texts;
    std::vector<button_row> buttons;
    vec2 card{};  // a panel shown over another one: the card that covers it (none: 0 by 0)
};

using G = game::InGameGUI;

const std::vector<panel_row>& overlay_panels() {
    static const std::vector<panel_row> rows{
        {"pause_panel", dim, &G::pause_panel,
         {{"title", centre, {0, 170}, {500, 70}, "PAUSED", 52}},
         {{"resume_btn", centre, {0, 50}, wide_button, "RESUME", "resume_pressed"},
          {"restart_btn", centre, {0, -30}, wide_button, "RESTART", "restart_btn_pressed"},
          {"home_btn", centre, {0, -110}, wide_button, "HOME", "home_btn_pressed"}}},
        {"level_success_panel", dim, &G::level_success_panel,
         {{"title", centre, {0, 220}, {700, 70}, "MISSION ACCOMPLISHED", 48},
          {"game_end_stars", centre, {0, 165}, {300, 50}, "", 44, &G::game_end_stars},
          {"coins_caption", centre, {-90, 120}, {220, 50}, "COINS", 32},
          {"game_end_total_coins", centre, {90, 120}, {160, 50}, "0", 36, &G::game_end_total_coins},
          {"kills_caption", centre, {-90, 60}, {220, 50}, "KILLS", 32},
          {"game_end_enimies_killed_count", centre, {90, 60}, {160, 50}, "0", 36, &G::game_end_enimies_killed_count}},
         {{"next_btn", centre, {0, -40}, wide_button, "NEXT", "next_button_pressed"},
          {"restart_btn", centre, {-240, -130}, wide_button, "RESTART", "restart_btn_pressed"},
          {"home_btn", centre, {0, -130}, wide_button, "HOME", "home_btn_pressed"},
          // The double-coins offer is answered by its own behaviour (below).
          {"double_coins_btn", centre, {240, -130}, wide_button, "2X COINS", ""},
          {"share_btn", centre, {0, -220}, wide_button, "SHARE +100", "share_game"},
          {"rate_us_btn", centre, {240, -220}, wide_button, "RATE US", "rate_us_pressed"}}},
        {"doubled_panel", dim, &G::doubled_panel,
         {{"double_coins_text", centre, {0, 40}, {300, 60}, "0", 44, &G::double_coins_text}},
         {{"ok_btn", centre, {0, -60}, wide_button, "OK", "ok_pressed_doubled"}}, dialog_card},
        {"level_fail_panel", dim, &G::level_fail_panel,
         {{"title", centre, {0, 200}, {700, 70}, "MISSION FAILED", 48}},
         {{"restart_btn", centre, {0, 40}, wide_button, "RESTART", "restart_btn_pressed"},
          {"buy_btn", centre, {0, -40}, wide_button, "STORE", "buy_button_pressed"},
          {"home_btn", centre, {0, -120}, wide_button, "HOME", "home_btn_pressed"}}},
        {"rate_us_panel", dim, &G::rate_us_panel, {},
         {{"rate_btn", centre, {0, 0}, wide_button, "RATE US", "rate_us_pressed"}}, dialog_card},
        {"share_us_panel", dim, &G::share_us_panel, {},
         {{"share_btn", centre, {0, 40}, wide_button, "SHARE +100", "share_game"},
          {"close_btn", centre, {0, -40}, wide_button, "CLOSE", "share_close_btn"}}, dialog_card},
        {"share_added_coins", dim, &G::share_added_coins,
         {{"caption", centre, {0, 40}, {500, 60}, "+100 COINS", 44}},
         {{"ok_btn", centre, {0, -60}, wide_button, "OK", "ok_pressed_share_added_coins"}}, dialog_card},
    };
    return rows;
}

bool leaves_mission(std::string_view op) {
    return op == "next_button_pressed" || op == "restart_btn_pressed" || op == "home_btn_pressed";
}

void build_panel(engine::world& w, object& root, game::InGameGUI& gui, const panel_row& row) {
    object& p = panel(w, root, row.name, row.backdrop);
    if (row.card.x > 0) card(w, p, {}, row.card);
    for (const text_row& t : row.texts) {
        engine::text& shown = label(w, p, t.name, t.anchor, t.offset, t.size, t.value, t.font_size);
        if (t.field) gui.*t.field = &shown;
    }
    for (const button_row& b : row.buttons) {
        auto& made = kit::button(w, p, b.name, b.anchor, b.offset, b.size, b.caption, gui.self(), b.op);
        // Leaving an ended mission keeps the saved rockets that were not fired.
        if (row.field != &G::pause_panel && leaves_mission(b.op)) made.bind(gui.self(), "check_for_rockets");
    }
    // The titles pop up; the buttons stay put under the finger.
    bool ends = row.field == &G::level_success_panel || row.field == &G::level_fail_panel;
    if (engine::object* title = p.find_child("title"); title && (ends || row.field == &G::pause_panel)) pop_up(*title, ends);
    p.set_active(false);
    gui.*row.field = p.self();
}

// The double-coins button asks for a reward video through the advertising bridge.
void add_double_coins(game::InGameGUI& gui) {
    object* button = gui.level_success_panel.get() ? gui.level_success_panel->find_child("double_coins_btn") : nullptr;
    if (!button) return;
    auto& offer = button->add<game::double_coins>();
    offer.gui = &gui;
    button->add<game::can_enable>();
    if (auto* b = button->get<engine::button>()) b->bind(button->self(), "double_coins_pressed");
}

void build_scratches(engine::world& w, object& root, game::InGameGUI& gui) {
    object& scratches = panel(w, root, "scrath_panel", {0.55f, 0.05f, 0.05f, 0.9f});
    auto& marks = *scratches.get<engine::image>();
    marks.raycast_target = false;
    marks.set_texture(scratches_texture);
    scratches.set_active(false);
    gui.scrath_panel = scratches.self();
}

// Over the view, under the panels: the screen darkens as an attacking bird closes in.
object& build_bird_fade(engine::world& w, object& root) {
    object& o = panel(w, root, "bird_fade");
    auto& dark = o.add<engine::image>();
    dark.tint = {0.02f, 0.02f, 0.03f, 0};
    dark.raycast_target = false;
    o.add<game::fade_in_out>();
    o.set_active(false);
    return o;
}

// Under every panel: the view tints red at the edges after a hit.
engine::image& build_damage_overlay(engine::world& w, object& root) {
    object& o = panel(w, root, "damage_shower_texture", {0.85f, 0.05f, 0.03f, 1});
    auto& overlay = *o.get<engine::image>();
    overlay.raycast_target = false;
    overlay.set_texture(damage_vignette_texture);
    return overlay;
}

void build_leaving(engine::world& w, object& root, game::InGameGUI& gui) {
    store_pieces store = build_item_store(w, root, {});
    gui.store_panel = store.store;
    gui.loading_obj = build_loading_screen(w, root, "loadingPanel").self();
    store.selection->loading_panel = gui.loading_obj;
}

}  // namespace

mission_hud build_mission_hud(engine::world& w, engine::handle starter, engine::handle player) {
    mission_hud hud;
    object& root = kit::canvas(w, "ingamegui", 10);
    root.set_tag(game::tag::ingamegui);
    auto& gui = root.add<game::InGameGUI>();
    root.add<game::GameManager>();
    hud.root = &root;
    add_hud_textures(w);
    hud.damage_overlay = &build_damage_overlay(w, root);
    root.add<game::incoming_fire_display>();  // drawn over the canvases, where the fire comes from
    hud.bird_fade = &build_bird_fade(w, root);

    object& ingame = panel(w, root, "ingame_penel");
    gui.ingame_penel = ingame.self();
    hud.ingame_panel = &ingame;
    build_scope(w, hud, ingame);
    build_scope_readouts(w, *hud.zoom_panel, player, game::left_handed_setting::chosen(engine::store_of(w)));
    build_status(w, ingame, gui);
    build_consumables(w, ingame, gui);
    build_controls(w, hud, ingame, player);
    build_launcher_controls(w, hud, ingame, gui, player);
    build_clip(w, hud, ingame);
    if (game::left_handed_setting::chosen(engine::store_of(w))) change_hands(ingame);
    build_kill_cam_skip(w, root);
    for (const panel_row& row : overlay_panels()) build_panel(w, root, gui, row);
    if (engine::text* stars = gui.game_end_stars.get()) stars->tint = gold;
    add_double_coins(gui);
    build_scratches(w, root, gui);
    hud.subtitles = &build_subtitle_strip(w, root);
    build_start_panel(w, hud, starter);
    build_leaving(w, root, gui);
    hud.scratches = gui.scrath_panel.get();
    return hud;
}

}  // namespace content
